#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "houseads/NewAd.h"
#include "platform/engine/Ref.h"

// The records a presenter shows. Normally a live view of the registry's records of one kind,
// read afresh at every use, so records parsed after the presenter registered show up in it; a
// fixed list when a presenter is given its records directly. A view whose registry is gone is
// empty.
class AdList {
public:
    AdList() = default;
    static AdList Live(NewAd& registry, NewAd::AdTypes kind);
    static AdList Of(std::vector<NewAd::AdObject> records);

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    // i must be below size().
    const NewAd::AdObject& operator[](std::size_t i) const;

private:
    engine::Ref<NewAd> registry_;
    NewAd::AdTypes kind_ = NewAd::AdTypes::Icon200x200;
    std::shared_ptr<const std::vector<NewAd::AdObject>> fixed_;
};

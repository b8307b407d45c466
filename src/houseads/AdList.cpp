/*
 * Serves ad records by position, from a fixed shared vector if there is one and otherwise by
 * scanning the registry for one kind.
 */
#include "houseads/AdList.h"

#include <algorithm>
#include <cassert>

AdList AdList::Live(NewAd& registry, NewAd::AdTypes kind) {
    AdList list;
    list.registry_ = &registry;
    list.kind_ = kind;
    return list;
}

AdList AdList::Of(std::vector<NewAd::AdObject> records) {
    AdList list;
    list.fixed_ = std::make_shared<const std::vector<NewAd::AdObject>>(std::move(records));
    return list;
}

std::size_t AdList::size() const {
    if (fixed_) return fixed_->size();
    if (!registry_) return 0;
    const auto& all = registry_->AdObjects;
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [this](const NewAd::AdObject& r) { return r.AdType == kind_; }));
}

const NewAd::AdObject& AdList::operator[](std::size_t i) const {
    if (fixed_) return fixed_->at(i);
    assert(registry_);
    // i counts down on matching records alone, because && skips the decrement for other kinds:
    // with kinds icon, banner, icon and i = 1, an icon list returns the third record.
    for (const NewAd::AdObject& record : registry_->AdObjects)
        if (record.AdType == kind_ && i-- == 0) return record;
    assert(false && "AdList index out of range");
    return registry_->AdObjects.front();
}

#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// Makes its object a button that opens the game's own page in the store.
class RateUsButton : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    void RateUs();
    // The store's page of the running game.
    static std::string StoreLink();

private:
    std::vector<engine::Event<>::ListenerId> added_;
};

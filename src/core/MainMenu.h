#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Menu buttons that load a scene by name (at once, without a progress bar) or quit.
class MainMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> Loading;

    void LoadLevel(const std::string& name);
    void Exit();
};

/*
 * Declares a component whose fields feed the screen set-up and the loading display, while its
 * methods each carry out one menu action.
 */
#pragma once
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Screen set-up and the small actions that menu buttons call.
class MainUtility : public engine::Component {
public:
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<engine::GameObject> exitMenu;
    int startingScore = 1400;
    // Awake passes xx and yy as width and height, so other values must be in place before it runs.
    int xx = 1280;
    int yy = 720;

    void Awake() override;

    void Exit();
    void SetTrue(engine::GameObject* target);
    void SetFalse(engine::GameObject* target);
    void ToggleObject(engine::GameObject* target);
    void LoadLevel(const std::string& name);
    void OpenURL(const std::string& val);
};

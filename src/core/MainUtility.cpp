/*
 * Sets the screen resolution on waking and offers small actions that show, hide or flip an object,
 * load a scene, open an address or quit. The object actions do nothing when given a null target.
 */
#include "core/MainUtility.h"

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"

void MainUtility::Awake() {
    engine::Screen::SetResolution(xx, yy, true);
    // The camera keeps the screen's shape: 16:9 at the game's own resolution, and the window's
    // wherever a desktop window has another.
    if (engine::Camera* cam = engine::Camera::main()) cam->ResetAspect();
}

void MainUtility::Exit() { engine::Application::Quit(); }

void MainUtility::SetTrue(engine::GameObject* target) {
    if (target) target->SetActive(true);
}

void MainUtility::SetFalse(engine::GameObject* target) {
    if (target) target->SetActive(false);
}

void MainUtility::ToggleObject(engine::GameObject* target) {
    // Flips the object's own flag, so two calls in a row restore it.
    if (target) target->SetActive(!target->activeSelf());
}

void MainUtility::LoadLevel(const std::string& name) {
    // Shown before the load is requested, so it is already up while the scene loads.
    if (Loading) Loading->SetActive(true);
    engine::SceneManager::LoadSceneAsync(name)->allowSceneActivation = true;
}

void MainUtility::OpenURL(const std::string& val) { engine::Application::OpenURL(val); }

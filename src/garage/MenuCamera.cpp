/*
 * Switches its object off at start when the active scene's name contains "Garage",
 * case-sensitively.
 */
#include "garage/MenuCamera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

void MenuCamera::Start() {
    if (engine::SceneManager::GetActiveScene().name().find("Garage") != std::string::npos)
        gameObject()->SetActive(false);
}

/*
 * Turns menu presses into engine calls, showing the optional Loading object before it requests a
 * scene.
 */
#include "core/MainMenu.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

void MainMenu::LoadLevel(const std::string& name) {
    if (Loading) Loading->SetActive(true);
    engine::SceneManager::LoadScene(name);
}

void MainMenu::Exit() { engine::Application::Quit(); }

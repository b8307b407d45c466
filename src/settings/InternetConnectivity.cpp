/*
 * Keeps one instance across scene loads and lets it poll reachability on a timer, switching the
 * notice canvas to match. Awake decides which copy stays and starts the timer that drives the
 * checks.
 */
#include "settings/InternetConnectivity.h"

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"

void InternetConnectivity::Awake() {
    // A later copy must return here, before it replaces the live instance or starts a second
    // timer.
    if (singleton && singleton.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    singleton = this;
    manager = this;
    engine::Engine::DontDestroyOnLoad(gameObject());
    if (engine::Application::platform() != engine::RuntimePlatform::Android && !WorkInEditor) return;
    if (showLog) engine::Debug::Log("Internet Connectivity Checking Started");
    InvokeRepeating(&InternetConnectivity::UpdateConnectivity, 0.0f, TimeToRepeat);
}

bool InternetConnectivity::isNetAvailable() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void InternetConnectivity::UpdateConnectivity() {
    const bool online = isNetAvailable();
    if (showLog) {
        if (online) {
            engine::Debug::Log("Currently Connected to The Internet");
        } else {
            engine::Debug::LogError("No Internet Connectivity!");
        }
    }
    // Equal values mean the canvas is wrong: shown while online, or hidden while offline.
    // Otherwise it is left alone.
    if (InternetConnectivityCanvas && InternetConnectivityCanvas->enabled() == online)
        InternetConnectivityCanvas->SetEnabled(!online);
}

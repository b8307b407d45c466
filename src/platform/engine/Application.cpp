/*
 * Keeps what the game asked of its surroundings, and what it is told about them, in one record for
 * the whole process. Quitting, links and vibration are only noted here for other code to read.
 */
#include "platform/engine/Application.h"

#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/ReachabilityMonitor.h"

namespace engine {

namespace {
struct AppState {
    bool quit = false;
    std::vector<std::string> urls;
    std::string identifier = "com.brimvale.drive";
    RuntimePlatform platform = RuntimePlatform::Android;
    std::optional<NetworkReachability> reachabilityOverride;
    int vibrations = 0;
};
// Built on first use, so it is ready even for calls made while other statics are being set up.
AppState& State() {
    static AppState s;
    return s;
}

}  // namespace

void Application::Quit() { State().quit = true; }
bool Application::quitRequested() { return State().quit; }

void Application::OpenURL(const std::string& url) {
    State().urls.push_back(url);
    Debug::Log("Open URL: " + url);
}

const std::vector<std::string>& Application::openedURLs() { return State().urls; }
const std::string& Application::identifier() { return State().identifier; }
void Application::SetIdentifier(std::string id) { State().identifier = std::move(id); }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::isMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}

// An override wins without asking the monitor. The monitor's answer is only yes or no, so a
// carrier network is reported only through an override.
NetworkReachability Application::internetReachability() {
    if (State().reachabilityOverride) return *State().reachabilityOverride;
    return ReachabilityMonitor::Shared().reachable() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                     : NetworkReachability::NotReachable;
}

void Application::OverrideInternetReachability(NetworkReachability value) { State().reachabilityOverride = value; }
void Application::ClearReachabilityOverride() { State().reachabilityOverride.reset(); }

// Puts back every default, including the identifier, and drops the override. References from
// openedURLs() and identifier() stay valid but show the new contents.
void Application::ResetState() { State() = AppState{}; }

void Handheld::Vibrate() { State().vibrations++; }
int Handheld::vibrationCount() { return State().vibrations; }

}  // namespace engine

#pragma once
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer, LinuxEditor };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Services of the application around the game: quitting, links, identity and connectivity.
// Headless, links are recorded (a desktop front end opens them in the browser).
class Application {
public:
    static void Quit();
    static bool quitRequested();
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();

    static const std::string& identifier();
    static void SetIdentifier(std::string id);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    // Asks the operating system whether a non-loopback interface is up, unless overridden.
    static NetworkReachability internetReachability();
    static void OverrideInternetReachability(NetworkReachability value);
    static void ClearReachabilityOverride();

    static void ResetState();
};

// Device vibration; recorded headless.
class Handheld {
public:
    static void Vibrate();
    static int vibrationCount();
};

}  // namespace engine

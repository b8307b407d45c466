#pragma once
#include <string>

#include "platform/engine/Signal.h"

// The player's profile in the saved values: a name, an id made from it and an avatar. A player
// is registered once a name is stored.
class RegistrationManager {
public:
    RegistrationManager() = delete;

    static inline engine::Signal<std::string> OnRegistraionSuccess;
    static inline engine::Signal<std::string> OnNameChanged;

    static bool IsUserRegistered();
    static std::string CurrentUserName();  // "NA" until registered
    static int CurrentAvatar();

    static void RegisterUser(const std::string& inputName, int avatarIndex);
    static void ChangeName(const std::string& newName, int avatarIndex);
    static void SetUID(const std::string& uname);
};

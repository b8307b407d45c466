/*
 * Stores the player's profile and announces changes to it. RegisterUser and ChangeName share one
 * path, which ends in SetUID storing the id and raising a signal with the name as typed.
 */
#include "settings/RegistrationManager.h"

#include <algorithm>
#include <cctype>

#include "core/PrefKeysManager.h"
#include "core/PrefsStore.h"

namespace {

using Keys = TavriPlugins::PrefKeysManager;

// Trims the ends and lowers the case byte by byte, so " Ann Lee " becomes "ann lee" with its inner
// space kept. For a name of spaces only, first is the end and last the beginning, and the id is
// empty.
std::string UserId(const std::string& name) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(name.begin(), name.end(), space);
    auto last = std::find_if_not(name.rbegin(), name.rend(), space).base();
    std::string id = first < last ? std::string(first, last) : std::string();
    std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::tolower(c); });
    return id;
}

}  // namespace

bool RegistrationManager::IsUserRegistered() { return PrefsStore::HasKey(Keys::CURRENT_USER_NAME_KEY); }

std::string RegistrationManager::CurrentUserName() { return PrefsStore::GetString(Keys::CURRENT_USER_NAME_KEY, "NA"); }

int RegistrationManager::CurrentAvatar() { return PrefsStore::GetInt(Keys::CURRENT_USER_AVATAR_KEY, 0); }

void RegistrationManager::RegisterUser(const std::string& inputName, int avatarIndex) {
    PrefsStore::SetString(Keys::CURRENT_USER_NAME_KEY, inputName);
    PrefsStore::SetInt(Keys::CURRENT_USER_AVATAR_KEY, avatarIndex);
    // Comes last because it raises the signal: a listener that reads the avatar then finds the new
    // one.
    SetUID(inputName);
}

void RegistrationManager::ChangeName(const std::string& newName, int avatarIndex) {
    RegisterUser(newName, avatarIndex);
}

void RegistrationManager::SetUID(const std::string& uname) {
    PrefsStore::SetString(Keys::CURRENT_USER_ID_KEY, UserId(uname));
    if (IsUserRegistered()) {
        OnNameChanged.Raise(uname);
    } else {
        OnRegistraionSuccess.Raise(uname);
    }
}

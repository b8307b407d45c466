#pragma once
#include <stdexcept>
#include <string>

namespace prefs {

// The preferences file cannot be used. The message names the file, says what is wrong and what
// the player can do, so a front end can show it as it stands; the file itself is left untouched.
class StorageOpenError : public std::runtime_error {
public:
    explicit StorageOpenError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace prefs

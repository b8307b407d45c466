#pragma once
#include <string>

// Errors that stop the game, told to a player who started it from a launcher and sees no
// terminal: a message box over the desktop (or the game's window).
class ErrorBox {
public:
    static void Show(const std::string& message);
};

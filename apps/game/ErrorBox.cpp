#include "ErrorBox.h"

#include <SDL.h>

#include <cstdio>

#include "WindowFrontEnd.h"

void ErrorBox::Show(const std::string& message) {
    // With video started SDL draws the box itself through the display's own driver; without it,
    // it would try outside helpers first (zenity), which a desktop may not have.
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Where no display answers no box can be seen: standard error has said it all.
    if (WindowFrontEnd::VideoReachesADisplay() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brimvale Drive", message.c_str(), nullptr) != 0)
        std::fprintf(stderr, "brimvale-drive: the error could not be shown in a window either: %s\n", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

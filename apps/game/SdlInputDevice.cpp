/*
 * Translates SDL events into the engine's input events and queues them until the engine collects
 * them. Add appends to the queue and TakeEvents empties it, both under one mutex, so events come
 * out in the order they went in. Positions are flipped on the way, since SDL counts y from the top
 * and the engine from the bottom.
 */
#include "SdlInputDevice.h"

using input::InputEvent;
using input::KeyCode;
using Type = InputEvent::Type;

KeyCode SdlInputDevice::KeyOf(SDL_Keycode key) {
    // The letter and digit keycodes are consecutive in SDL, so an offset is enough; this relies on
    // KeyCode keeping its letters and digits consecutive as well.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_F11: return KeyCode::F11;
        default: return KeyCode::None;
    }
}

void SdlInputDevice::Add(const SDL_Event& e, int width, int height, float scale) {
    std::lock_guard lock(mutex_);
    // Scales window points to pixels, then flips y. With height 1440 and scale 2, y = 10 becomes
    // 1439 - 20 = 1419; the extra 1 puts the top row at height - 1 rather than height.
    auto at = [&](int x, int y) { return engine::Vector2{x * scale, static_cast<float>(height) - 1.0f - y * scale}; };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            // SDL sends no text event for Backspace or Return, so their characters are made here.
            // This comes before the repeat test so that a held key goes on deleting or adding
            // lines, while its KeyDown is reported once.
            if (down && e.key.keysym.sym == SDLK_BACKSPACE) events_.push_back(InputEvent::Typed("\b"));
            if (down && (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER))
                events_.push_back(InputEvent::Typed("\n"));
            if (e.key.repeat) return;
            const KeyCode k = KeyOf(e.key.keysym.sym);
            if (k != KeyCode::None) events_.push_back(InputEvent::Key(down ? Type::KeyDown : Type::KeyUp, k));
            return;
        }
        case SDL_TEXTINPUT: events_.push_back(InputEvent::Typed(e.text.text)); return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as touches
            events_.push_back(InputEvent::At(Type::PointerMove, at(e.motion.x, e.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The move goes first so that the pointer is already at the spot when the button
            // changes.
            events_.push_back(InputEvent::At(Type::PointerMove, at(e.button.x, e.button.y)));
            events_.push_back(InputEvent::Button(e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseButtonDown : Type::MouseButtonUp,
                                                 button, at(e.button.x, e.button.y)));
            return;
        }
        case SDL_MOUSEWHEEL:
            events_.push_back(InputEvent::At(Type::Scroll, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Type t = e.type == SDL_FINGERDOWN ? Type::TouchBegan : e.type == SDL_FINGERUP ? Type::TouchEnded : Type::TouchMoved;
            // Finger positions run from 0 to 1 across the window, so they need the drawable size
            // and no scale: y = 0.25 at height 800 gives 600.
            const engine::Vector2 p{e.tfinger.x * width, (1.0f - e.tfinger.y) * height};
            // SDL's finger ids are 64 bits wide; the mask keeps the low 31, which fit an int and
            // are never negative.
            events_.push_back(InputEvent::Finger(t, static_cast<int>(e.tfinger.fingerId & 0x7fffffff), p));
            return;
        }
        default: return;
    }
}

std::vector<InputEvent> SdlInputDevice::TakeEvents() {
    std::lock_guard lock(mutex_);
    std::vector<InputEvent> out;
    out.swap(events_);
    return out;
}

/*
 * Collects the window's SDL events as the engine's input events until the engine takes them. Add
 * translates one event and appends the result to events_, leaving keys to AddKey and whatever it
 * does not know itself to the pads. TakeEvents empties that queue in order of arrival, and mutex_
 * keeps the two apart. KeyOf and PrintedOn hold no state: one maps a place on the keyboard to a
 * key code, the other a key code to the layout's label.
 */
#include "platform/desktop/SdlInputDevice.h"

namespace desktop {

using input::InputEvent;
using input::KeyCode;
using Type = InputEvent::Type;

// Letters and digits are mapped by their distance from the first of the run, so KeyCode has to
// keep A to Z and Alpha1 to Alpha9 in unbroken order: SDL_SCANCODE_D is 3 past A and becomes
// KeyCode::A + 3.
KeyCode SdlInputDevice::KeyOf(SDL_Scancode key) {
    if (key >= SDL_SCANCODE_A && key <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDL_SCANCODE_A));
    // The digit row runs 1 ... 9, 0 from the left.
    if (key >= SDL_SCANCODE_1 && key <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDL_SCANCODE_1));
    switch (key) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_F11: return KeyCode::F11;
        default: return KeyCode::None;
    }
}

// Goes back from the key code to its scancode by the same distances as KeyOf, then asks SDL what
// the current layout puts there.
std::optional<std::string> SdlInputDevice::PrintedOn(KeyCode key) {
    const int k = static_cast<int>(key);
    SDL_Scancode place = SDL_SCANCODE_UNKNOWN;
    if (key >= KeyCode::A && key <= KeyCode::Z)
        place = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (k - static_cast<int>(KeyCode::A)));
    else if (key >= KeyCode::Alpha1 && key <= KeyCode::Alpha9)
        place = static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (k - static_cast<int>(KeyCode::Alpha1)));
    else if (key == KeyCode::Alpha0)
        place = SDL_SCANCODE_0;
    if (place == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    // SDL sets the mask bit in key codes that stand for a key without a character.
    const SDL_Keycode printed = SDL_GetKeyFromScancode(place);
    // A place the layout gives no character keeps the game's own name for it.
    if (printed == SDLK_UNKNOWN || (printed & SDLK_SCANCODE_MASK) != 0) return std::nullopt;
    const char* name = SDL_GetKeyName(printed);
    if (!name || !*name) return std::nullopt;
    // SDL may reuse the name's buffer on its next call, so the text is copied out.
    return std::string(name);
}

// Runs with mutex_ already held by Add and must not lock it again.
void SdlInputDevice::AddKey(const SDL_KeyboardEvent& e) {
    const bool down = e.type == SDL_KEYDOWN;
    const KeyCode k = KeyOf(e.keysym.scancode);
    // Editing keys repeat while held, as in any text field.
    if (down && k == KeyCode::Backspace) events_.push_back(InputEvent::Typed("\b"));
    // SDL's text events carry neither Backspace nor Return, so both are added as typed characters
    // here.
    if (down && k == KeyCode::Return) events_.push_back(InputEvent::Typed("\n"));
    // Placed after the typed characters on purpose: a held Backspace keeps deleting, yet the game
    // sees a single KeyDown.
    if (e.repeat) return;
    if (k != KeyCode::None) events_.push_back(InputEvent::Key(down ? Type::KeyDown : Type::KeyUp, k));
}

void SdlInputDevice::Add(const SDL_Event& e, int width, int height, float scale) {
    std::lock_guard lock(mutex_);
    // SDL counts window points from the top, the game pixels from the bottom. With a height of 800
    // and a scale of 2, y = 0 becomes 799 and y = 399 becomes 1.
    auto at = [&](int x, int y) { return engine::Vector2{x * scale, static_cast<float>(height) - 1.0f - y * scale}; };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: AddKey(e.key); return;
        case SDL_TEXTINPUT: events_.push_back(InputEvent::Typed(e.text.text)); return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as touches
            events_.push_back(InputEvent::At(Type::PointerMove, at(e.motion.x, e.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // As with motion, the mouse click SDL makes up from a touch would count the tap twice.
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            // The game's numbers are 0 for left, 1 for right and 2 for the middle or any further
            // button.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            // The move goes first, so the pointer is already at the click's place when the button
            // event is read.
            events_.push_back(InputEvent::At(Type::PointerMove, at(e.button.x, e.button.y)));
            events_.push_back(
                InputEvent::Button(e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseButtonDown : Type::MouseButtonUp, button,
                                   at(e.button.x, e.button.y)));
            return;
        }
        // Wheel steps are amounts, not a place, so they are neither scaled nor flipped.
        case SDL_MOUSEWHEEL:
            events_.push_back(
                InputEvent::At(Type::Scroll, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Type t = e.type == SDL_FINGERDOWN ? Type::TouchBegan
                           : e.type == SDL_FINGERUP ? Type::TouchEnded
                                                    : Type::TouchMoved;
            // Finger positions come as fractions of the window, so the drawable size alone turns
            // them into pixels: y = 0.25 at a height of 800 gives 600.
            const engine::Vector2 p{e.tfinger.x * width, (1.0f - e.tfinger.y) * height};
            // SDL's finger id has 64 bits; the mask keeps the low 31, so the int is not negative.
            events_.push_back(InputEvent::Finger(t, static_cast<int>(e.tfinger.fingerId & 0x7fffffff), p));
            return;
        }
        default: pads_.Translate(e, events_); return;
    }
}

// Swapping leaves the queue empty under the same lock, so an event is handed over once.
std::vector<InputEvent> SdlInputDevice::TakeEvents() {
    std::lock_guard lock(mutex_);
    std::vector<InputEvent> out;
    out.swap(events_);
    return out;
}

}  // namespace desktop

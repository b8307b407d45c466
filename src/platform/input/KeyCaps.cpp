/*
 * Holds one process-wide callback for key labels; Printed calls it anew each time and gives
 * nothing while none is set.
 */
#include "platform/input/KeyCaps.h"

#include <utility>

namespace input {

namespace {
KeyCaps::Source& Current() {
    static KeyCaps::Source source;
    return source;
}
}  // namespace

void KeyCaps::SetSource(Source source) { Current() = std::move(source); }

std::optional<std::string> KeyCaps::Printed(KeyCode key) {
    const Source& source = Current();
    return source ? source(key) : std::nullopt;
}

}  // namespace input

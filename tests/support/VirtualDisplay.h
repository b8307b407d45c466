#pragma once
#include <string>

#include <sys/types.h>

// A private X server (Xvfb with Mesa's software renderer behind it) for one test: it picks a free
// display number itself (-displayfd), so tests running side by side never share one. A missing
// Xvfb is a failure of the set-up (scripts/deps.sh installs it), never a reason to skip.
class VirtualDisplay {
public:
    // A screen of `width` x `height` pixels.
    explicit VirtualDisplay(int width = 1280, int height = 800);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the server did not start (see error()).
    const std::string& name() const { return name_; }
    const std::string& error() const { return error_; }
    // The environment a windowed program needs on this display, as a shell prefix.
    std::string Environment() const;
    // The environment for X's own tools (xdotool, xwininfo) on this display, as a shell prefix.
    std::string ToolEnvironment() const { return "env DISPLAY=" + name_ + " "; }

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string error_;
};

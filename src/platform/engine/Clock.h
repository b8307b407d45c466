#pragma once

namespace engine {

// Where the engine's time comes from: the steady clock in the game, a virtual one in tests and
// headless runs.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
    virtual bool IsVirtual() const = 0;
};

}  // namespace engine

/*
 * Keeps the engine's clock values in one static state shared by the whole program. Engine, as a
 * friend, can write it directly, while other code reads it through the getters and can change only
 * the scale, the fixed step and the maximum delta.
 */
#pragma once
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    double time = 0.0;
    float deltaTime = 0.0f;
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    double realtime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    float maximumDeltaTime = 0.3333333f;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    double savedTime = 0.0;  // the frame time while a fixed step runs
};
}  // namespace detail

// The frame's clock values, as the engine set them for the frame (or fixed step) that runs.
class Time {
public:
    static float time() { return static_cast<float>(state_.time); }
    // Keeps the precision the float getter loses: near 131072 seconds, about 36 hours,
    // neighbouring floats lie 1/64 s apart, almost a whole frame at 60 Hz.
    static double timeAsDouble() { return state_.time; }
    // Inside a fixed step this is the fixed step length, so the same movement code works in both
    // kinds of update.
    static float deltaTime() { return state_.inFixedStep ? state_.fixedDeltaTime : state_.deltaTime; }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float realtimeSinceStartup() { return static_cast<float>(state_.realtime); }
    static double realtimeSinceStartupAsDouble() { return state_.realtime; }
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    // Values not above 0.0001, NaN included, become 0.0001, so the step is never zero or negative.
    static void SetFixedDeltaTime(float step) { state_.fixedDeltaTime = step > 0.0001f ? step : 0.0001f; }
    static float fixedTime() { return static_cast<float>(state_.fixedTime); }
    static float maximumDeltaTime() { return state_.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float d) { state_.maximumDeltaTime = d; }
    static uint64_t frameCount() { return state_.frameCount; }
    static bool inFixedTimeStep() { return state_.inFixedStep; }

private:
    friend class Engine;
    static inline detail::TimeState state_;
};

}  // namespace engine

#pragma once
#include "core/CarObject.h"

// The measurements a car's body is made from, in metres: its size, where its wheels are, and the
// heights and lengths of its side outline (nose, hood, windscreen, roof, rear window, deck, tail).
// Each class has its own silhouette; the cars of a class differ a little from each other.
struct CarShape {
    enum class Rear { Hatch, Fastback, Notch };

    float length = 4.2f, width = 1.8f, height = 1.4f;
    float wheelbase = 2.6f, wheelRadius = 0.34f;
    float clearance = 0.15f, belt = 0.85f, nose = 0.7f, tail = 1.0f;
    float hood = 1.1f, windscreen = 0.7f, roof = 1.1f, rearWindow = 0.6f;
    float roofWidth = 0.8f;  // of the width at the shoulders
    Rear rear = Rear::Notch;
    bool spoiler = false;
    bool roofRails = false;

    float frontOverhang() const { return (length - wheelbase) * 0.55f; }
    float rearOverhang() const { return length - wheelbase - frontOverhang(); }

    // Car `indexInClass` of its class (0 to 4 for the catalogue's), a little different from the others.
    static CarShape Of(CarObject::CarClasses carClass, int indexInClass);
};

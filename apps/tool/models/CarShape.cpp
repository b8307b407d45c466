/*
 * Gives the measurements of a car from its class and its place within the class. A base silhouette
 * is chosen first, then scaled by a few percent according to the index, and a few cars gain an
 * extra part. Nothing is stored between calls, so the same class and index give the same shape.
 */
#include "CarShape.h"

namespace {

using Classes = CarObject::CarClasses;

// Hood, windscreen, roof and rear window are laid end to end from the nose, and what is left of
// the length becomes the deck. Their sum has to stay below the length, or the outline's corners
// would cross. Fields not named in a list take the defaults declared in CarShape, as does the
// whole shape for a class without a case.
CarShape Base(Classes c) {
    CarShape s;
    switch (c) {
        case Classes::A_Class:  // small hatchbacks: short, upright, a steep hatch
            // The parts add up to 0.8 + 0.62 + 1.3 + 0.3 = 3.02, leaving 0.83 behind the rear
            // window.
            s = {.length = 3.85f,
                 .width = 1.72f,
                 .height = 1.5f,
                 .wheelbase = 2.45f,
                 .wheelRadius = 0.31f,
                 .clearance = 0.16f,
                 .belt = 0.86f,
                 .nose = 0.74f,
                 .tail = 1.08f,
                 .hood = 0.8f,
                 .windscreen = 0.62f,
                 .roof = 1.3f,
                 .rearWindow = 0.3f,
                 .roofWidth = 0.84f,
                 .rear = CarShape::Rear::Hatch};
            break;
        case Classes::B_Class:  // coupés: a long roof line falling to a short deck
            // The rear window is longer than the roof and drops only from 1.36 to 0.96, which
            // makes the slope shallow.
            s = {.length = 4.2f,
                 .width = 1.78f,
                 .height = 1.36f,
                 .wheelbase = 2.55f,
                 .wheelRadius = 0.33f,
                 .clearance = 0.15f,
                 .belt = 0.82f,
                 .nose = 0.66f,
                 .tail = 0.96f,
                 .hood = 1.15f,
                 .windscreen = 0.75f,
                 .roof = 0.85f,
                 .rearWindow = 0.9f,
                 .roofWidth = 0.78f,
                 .rear = CarShape::Rear::Fastback};
            break;
        case Classes::C_Class:  // sports saloons: three boxes, a lip on the boot
            // The parts add up to 3.6, so 0.95 is left for the boot's deck. The outline treats a
            // notch and a fastback alike; only these lengths tell them apart.
            s = {.length = 4.55f,
                 .width = 1.82f,
                 .height = 1.42f,
                 .wheelbase = 2.75f,
                 .wheelRadius = 0.34f,
                 .clearance = 0.15f,
                 .belt = 0.86f,
                 .nose = 0.7f,
                 .tail = 1.0f,
                 .hood = 1.15f,
                 .windscreen = 0.7f,
                 .roof = 1.25f,
                 .rearWindow = 0.5f,
                 .roofWidth = 0.8f,
                 .rear = CarShape::Rear::Notch,
                 .spoiler = true};
            break;
        case Classes::D_Class:  // off-roaders: tall and square, big wheels, rails on the roof
            // The rear window falls 0.4 over a length of 0.15, so the tail is nearly upright.
            s = {.length = 4.6f,
                 .width = 1.92f,
                 .height = 1.78f,
                 .wheelbase = 2.8f,
                 .wheelRadius = 0.4f,
                 .clearance = 0.26f,
                 .belt = 1.12f,
                 .nose = 1.0f,
                 .tail = 1.38f,
                 .hood = 1.05f,
                 .windscreen = 0.55f,
                 .roof = 1.95f,
                 .rearWindow = 0.15f,
                 .roofWidth = 0.88f,
                 .rear = CarShape::Rear::Hatch,
                 .roofRails = true};
            break;
        case Classes::E_Class:  // grand tourers: a long hood and a fastback
            s = {.length = 4.85f,
                 .width = 1.88f,
                 .height = 1.38f,
                 .wheelbase = 2.9f,
                 .wheelRadius = 0.35f,
                 .clearance = 0.14f,
                 .belt = 0.84f,
                 .nose = 0.68f,
                 .tail = 0.96f,
                 .hood = 1.55f,
                 .windscreen = 0.75f,
                 .roof = 1.0f,
                 .rearWindow = 0.9f,
                 .roofWidth = 0.78f,
                 .rear = CarShape::Rear::Fastback};
            break;
        case Classes::S_Class:  // supercars: low, wide, the cabin pushed forward, a wing
            // The low height also selects the tall wing when the details are built.
            s = {.length = 4.45f,
                 .width = 1.98f,
                 .height = 1.16f,
                 .wheelbase = 2.65f,
                 .wheelRadius = 0.34f,
                 .clearance = 0.11f,
                 .belt = 0.8f,
                 .nose = 0.56f,
                 .tail = 0.92f,
                 .hood = 0.95f,
                 .windscreen = 0.95f,
                 .roof = 0.7f,
                 .rearWindow = 1.15f,
                 .roofWidth = 0.7f,
                 .rear = CarShape::Rear::Fastback,
                 .spoiler = true};
            break;
    }
    return s;
}

}  // namespace

CarShape CarShape::Of(Classes carClass, int indexInClass) {
    CarShape s = Base(carClass);
    // -1 to 1 across a class: each car a few percent longer, lower and wider than the one before.
    const float f = static_cast<float>(indexInClass % 5 - 2) / 2.0f;
    // Length grows faster than wheelbase, so the overhangs grow as well. For the A class, index 4
    // gives f = 1: length 3.85 * 1.03 = 3.966 and height 1.5 * 0.98 = 1.47. Index 2 gives f = 0
    // and leaves the base as it is.
    s.length *= 1.0f + 0.03f * f;
    s.wheelbase *= 1.0f + 0.025f * f;
    s.width *= 1.0f + 0.015f * f;
    s.height *= 1.0f - 0.02f * f;
    s.hood *= 1.0f + 0.05f * f;
    s.roof *= 1.0f - 0.04f * f;
    // The extras compare the index itself, while the scaling above uses its remainder by 5.
    if (carClass == Classes::B_Class && indexInClass >= 3) s.spoiler = true;
    if (carClass == Classes::A_Class && indexInClass == 4) s.roofRails = true;
    return s;
}

#pragma once
#include "platform/engine/Component.h"

// Marks one rim variant below a RingParent.
class RingObject : public engine::Component {};

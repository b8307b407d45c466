#pragma once
#include "platform/engine/Component.h"

// Marks the driving screen's engine stop button, so each car's engine control finds it.
class StopUI : public engine::Component {};

#pragma once
#include "platform/engine/Component.h"

// Marks the driving screen's engine start button, so each car's engine control finds it.
class StartUI : public engine::Component {};

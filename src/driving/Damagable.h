#pragma once
#include "platform/engine/Component.h"

// Marks an object that can take damage. It carries no data and does nothing by itself.
class Damagable : public engine::Component {};

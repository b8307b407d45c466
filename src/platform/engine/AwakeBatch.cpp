/*
 * Ties an awake batch on the current engine to an object's lifetime.
 */
#include "platform/engine/AwakeBatch.h"

#include "platform/engine/Engine.h"

namespace engine {

AwakeBatch::AwakeBatch() { Engine::Current().BeginAwakeBatch(); }
AwakeBatch::~AwakeBatch() { Engine::Current().EndAwakeBatch(); }

}  // namespace engine

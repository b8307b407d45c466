/*
 * Enabled environments queue in the order they were enabled; the front one supplies the scene's
 * values, and disabling it passes that role to the next.
 */
#include "platform/render/Environment.h"

#include <algorithm>
#include <vector>

namespace render {

namespace {
std::vector<Environment*>& Enabled() {
    static std::vector<Environment*> environments;
    return environments;
}
}  // namespace

const Environment::Values& Environment::Current() {
    static const Values defaults;
    return Enabled().empty() ? defaults : Enabled().front()->values;
}

void Environment::OnEnable() { Enabled().push_back(this); }

void Environment::OnDisable() { std::erase(Enabled(), this); }

}  // namespace render

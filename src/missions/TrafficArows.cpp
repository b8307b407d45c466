/*
 * Scrolls the renderer's material by lowering its vertical texture offset at a fixed interval,
 * starting from the offset it already has; without a material the repeating step is not started.
 */
#include "missions/TrafficArows.h"

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

void TrafficArows::Start() {
    render::Renderer* renderer = GetComponent<render::Renderer>();
    material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    lastOffset = material->mainTextureOffset().y;
    InvokeRepeating(&TrafficArows::Step, 0.0f, duration);
}

void TrafficArows::Step() {
    lastOffset -= offsetFector;
    if (material) material->SetMainTextureOffset({0.0f, lastOffset});
}

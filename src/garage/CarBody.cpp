/*
 * Picks up the renderer's shared material so that others can repaint it.
 */
#include "garage/CarBody.h"

#include "platform/render/MeshRenderer.h"

void CarBody::Awake() {
    if (auto* renderer = GetComponent<render::MeshRenderer>()) carbodyMaterial = renderer->sharedMaterial();
}

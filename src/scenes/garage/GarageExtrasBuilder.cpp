/*
 * Runs the builders of the garage's looks, rewards and scenery, the first two filling one shared
 * set of controls. The autoplay comes last because it takes a copy of those controls, so anything
 * filled in later would not reach it.
 */
#include "scenes/garage/GarageExtrasBuilder.h"

#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "scenes/autoplay/DailyVisitAutoplay.h"
#include "scenes/autoplay/GarageAutoplay.h"
#include "scenes/autoplay/GarageExtrasAutoplay.h"
#include "scenes/garage/GarageLooksBuilder.h"
#include "scenes/garage/GarageRewardsBuilder.h"
#include "scenes/garage/MenuSceneryBuilder.h"

namespace scenes {

namespace {

// The rewards and looks join the garage's scripted player as steps of its visit.
void AddAutoplay(const GarageExtrasControls& controls) {
    auto* extras = engine::GameObject::Create("ExtrasAutoplay")->AddComponent<GarageExtrasAutoplay>();
    extras->controls = controls;
    DailyVisitAutoplay::Add();
    auto* player = engine::FindObjectOfType<GarageAutoplay>(true);
    // The garage's own player must be in the scene by now; without it the extras exist but their
    // steps are not queued.
    if (!player) return;
    engine::Ref<GarageExtrasAutoplay> ref = extras;
    // This coroutine reads ref from the lambda object itself, so its entry in extraSteps must
    // outlive the running step.
    player->extraSteps.push_back([ref]() -> engine::Routine {
        if (ref) co_await ref->Play();
    });
}

}  // namespace

GarageExtrasControls GarageExtrasBuilder::Build(engine::Transform* canvas, engine::GameObject* garage,
                                                engine::GameObject* cars, bool autoplay) {
    GarageExtrasControls controls;
    GarageLooksBuilder::Build(canvas, garage, cars, controls);
    GarageRewardsBuilder::Build(canvas, controls);
    MenuSceneryBuilder::Build();
    if (autoplay) AddAutoplay(controls);
    return controls;
}

}  // namespace scenes

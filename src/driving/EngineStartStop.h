#pragma once
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioClip;
}

// One per drivable car: the driving screen's start and stop buttons run the car's engine, and
// exactly one of the two shows at a time.
class EngineStartStop : public engine::Component {
public:
    // Found again at start (the scene's StartUI and StopUI markers), whatever was set here.
    engine::Ref<engine::GameObject> StartUI;
    engine::Ref<engine::GameObject> StopUI;
    std::shared_ptr<audio::AudioClip> EngineStartSound;
    // The car's own engine calls join these at start, after whatever the scene put there.
    engine::Event<> OnEngineStart;
    engine::Event<> OnEngineStop;

    void Start() override;

    void StartEngine();
    void StopEngine();
};

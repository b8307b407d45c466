#pragma once

namespace engine {

// A platform service that the frame loop drives (physics, input, rendering). Systems are owned
// by the engine and outlive every scene object, so components may unregister from them in
// OnDestroy.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the components' FixedUpdate, once per fixed step.
    virtual void FixedStep(float /*step*/) {}
    // The input phase, before Update.
    virtual void BeginFrame() {}
    // The rendering phase, after LateUpdate.
    virtual void Render() {}
    // A system that asks the objects each camera sees whether they will render (the render
    // layer); without one the engine asks every object once per enabled camera.
    virtual bool AsksObjectsToRender() const { return false; }
    // Lower runs first within a phase.
    virtual int Order() const { return 0; }
};

}  // namespace engine

#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

// What every drivable car of the driving scene carries besides the package's parts: a rear-view
// mirror above the windscreen, skid marks and a skid sound at each wheel, and the older
// template's controller that keeps the play statistics (its driving values stay the upgrades').
class CarDetailsBuilder {
public:
    static void Build(engine::GameObject* carsContainer);
};

}  // namespace scenes

#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// The on-screen arrow that points from the player's car to a target (a meeting point, a start
// point), with the distance to it in metres.
class DirectionalArrow : public engine::Component {
public:
    engine::Ref<engine::GameObject> ArrowUIParent;
    engine::Ref<ui::Text> distanceText;
    bool Following = false;
    // When left unset: the chosen car of the driving scene.
    engine::Ref<engine::GameObject> PlayerCar;
    engine::Ref<engine::GameObject> Point;

    void StartFollow(engine::GameObject* point);
    void StopFollow();

    // Degrees from the car's heading to the target: 0 straight ahead, positive to the right.
    static float Bearing(const engine::Transform& car, engine::Vector3 target);

    void Start() override;
    void Update() override;

private:
    void ShowGraphics(bool show);

    long long shownMetres_ = -1;  // what the distance label says, so an unchanged text is not made again
};

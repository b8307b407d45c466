/*
 * Turns the arrow towards Point and updates the distance label each frame between StartFollow and
 * StopFollow. Start picks the player's car if none was set; while a needed reference is missing,
 * Update leaves the display as it is.
 */
#include "missions/DirectionalArrow.h"

#include <cmath>

#include "core/SavedKeys.h"
#include "driving/GameManager.h"
#include "platform/engine/Find.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Text.h"

using engine::Mathf;

void DirectionalArrow::Start() {
    if (PlayerCar) return;
    GameManager* game = engine::FindObjectOfType<GameManager>();
    if (!game || !game->CarsContainer) return;
    const int index = SavedKeys::SelectedCar.Read();
    engine::Transform* cars = game->CarsContainer->transform();
    // A saved index outside the container leaves PlayerCar unset, and the arrow then does not
    // turn.
    if (index >= 0 && index < cars->childCount()) PlayerCar = cars->GetChild(index)->gameObject();
}

void DirectionalArrow::StartFollow(engine::GameObject* point) {
    Point = point;
    // No rounded distance is -1, so the next Update writes the label even when the new target is
    // as far away as the last one.
    shownMetres_ = -1;
    ShowGraphics(true);
    Following = true;
}

void DirectionalArrow::StopFollow() {
    ShowGraphics(false);
    Following = false;
}

float DirectionalArrow::Bearing(const engine::Transform& car, engine::Vector3 target) {
    const engine::Vector3 local = car.InverseTransformPoint(target);
    // Works in the car's own axes, x to the right and z ahead: a target at local (1, 0, 1) gives
    // atan2(1, 1), which is 45 degrees.
    return std::atan2(local.x, local.z) * Mathf::Rad2Deg;
}

void DirectionalArrow::Update() {
    if (!Following || !ArrowUIParent || !PlayerCar || !Point) return;
    const engine::Vector3 target = Point->transform()->position();
    const engine::Transform& car = *PlayerCar->transform();
    // With the half turn added, a bearing of 45 becomes a z angle of 225.
    ArrowUIParent->transform()->SetLocalEulerAngles({0.0f, 180.0f, Bearing(car, target) + 180.0f});
    if (distanceText) {
        const float distance = engine::Vector3::Distance(car.position(), target);
        const auto metres = static_cast<long long>(Mathf::RoundToInt(distance));
        if (metres != shownMetres_) {
            shownMetres_ = metres;
            distanceText->text = text::NumberFormat::Compose("{0}M", {metres});
        }
    }
}

void DirectionalArrow::ShowGraphics(bool show) {
    if (ArrowUIParent) ArrowUIParent->SetActive(show);
    if (distanceText) distanceText->gameObject()->SetActive(show);
}

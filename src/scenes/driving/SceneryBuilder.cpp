/*
 * Turns the map's scenery rows into objects in the scene. SceneryPlan picks the spots from the
 * keep-clear areas and each model's shape, then every spot adds its model to one batch and its
 * solid parts under "Solids". Planning and placing share one table of models.
 */
#include "scenes/driving/SceneryBuilder.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/StaticBatch.h"
#include "scenes/content/DrivingMap.h"
#include "scenes/driving/KeepClear.h"
#include "scenes/driving/SceneryPlan.h"
#include "scenes/shared/ModelParts.h"

namespace scenes {

void SceneryBuilder::Build(engine::Transform* parent, const DrivingMap& map, const RoadPath& path,
                           const MissionContent& missions) {
    std::map<std::string, std::shared_ptr<const model::Model>> models;
    auto modelOf = [&models](const std::string& name) {
        // A model that could not be found is kept as null, so its name is looked up just once per
        // build.
        auto [it, added] = models.try_emplace(name);
        if (added) it->second = model::ModelLibrary::Get(name);
        return it->second;
    };
    const KeepClear clear = KeepClear::For(map, path, missions);
    const std::vector<SceneryPlan::Spot> spots = SceneryPlan::Make(map, path, clear, [&](const std::string& name) {
        SceneryPlan::Shape shape;
        const auto m = modelOf(name);
        if (!m) return shape;
        shape.radius = ModelParts::Footprint(*m);
        // Half the diagonal of the part's ground rectangle: a 3 by 4 part gets a circle of radius
        // 2.5, which holds its corners at any yaw.
        for (const ModelParts::Solid& s : ModelParts::Solids(*m))
            shape.solids.push_back({s.centre.x, s.centre.z, std::hypot(s.size.x, s.size.z) * 0.5f});
        return shape;
    });

    engine::GameObject* scenery = engine::GameObject::Create("Scenery", parent);
    engine::GameObject* solids = engine::GameObject::Create("Solids", scenery->transform());
    render::StaticBatch batch(kCell);
    for (const SceneryPlan::Spot& spot : spots) {
        // Never null here: a missing model gave the plan radius 0, and Make skips those spots.
        const auto m = modelOf(spot.model);
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, spot.yaw, 0.0f);
        ModelParts::Batch(batch, *m, engine::Matrix4x4::TRS(spot.position, turn, engine::Vector3::one()));
        ModelParts::AddSolids(solids->transform(), spot.model, *m, spot.position, turn);
    }
    // Last, once the batch holds every spot.
    batch.Build(scenery->transform(), "Scenery", kDrawDistance);
}

}  // namespace scenes

/*
 * Places the crates and cones listed in the map beside the road, each as a solid, damagable shape
 * turned to the road's direction. Build goes through both lists and adds the component that sets
 * each kind apart. A cone also carries a prefab, whose function builds four loose pieces under a
 * root of their own when it is run.
 */
#include "scenes/driving/PropsBuilder.h"

#include <cstdio>

#include "driving/BreakableObjects.h"
#include "driving/Damagable.h"
#include "driving/Destructible.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/physics/RigidBody.h"
#include "scenes/content/PropModels.h"
#include "scenes/driving/SceneShapes.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Solidity = SceneShapes::Solidity;

std::string Numbered(const char* what, size_t i) {
    // snprintf cuts a name that would overrun the buffer, and the number is padded to two digits,
    // so index 3 of "Cone" gives "Cone 03".
    char name[40];
    std::snprintf(name, sizeof name, "%s %02zu", what, i);
    return name;
}

// Stands on the ground at its place, turned the way the road runs there.
GameObject* Place(engine::Transform* parent, const std::string& name, const DrivingMap::Prop& prop,
                  const RoadPath& road, const std::string& model, const std::shared_ptr<render::Material>& paint) {
    // The position is the prop's middle, so it is raised by half the height: a prop 1 m tall has
    // its middle 0.5 m up.
    const Vector3 at = road.Place(prop.place.along, prop.place.side) + Vector3{0, prop.size.y * 0.5f, 0};
    GameObject* go = SceneShapes::Prop(parent, name, at, Quaternion::LookRotation(road.DirectionAt(prop.place.along)),
                                       prop.size, model, paint, Solidity::Solid);
    go->AddComponent<Damagable>();
    return go;
}

// What a tapped prop leaves: its four quarters, tumbling apart, cleared away after a while.
engine::Prefab BrokenVersion(const std::string& name, Vector3 size) {
    // Name and size are captured by value because the function can run long after Build has
    // returned.
    return engine::Prefab(name + " (broken)", [name, size](engine::Transform* parent) {
        GameObject* root = GameObject::Create(name + " (broken)", parent);
        const auto paint = SceneShapes::Paint("Cone", {1.0f, 0.45f, 0.05f});
        const Vector3 piece{size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
        for (int i = 0; i < 4; ++i) {
            // The lowest bit of i picks left or right, and i < 2 the lower row. At a height of 1 m
            // the rows sit at -0.25 and 0.25, so the four pieces are centred on the root.
            const Vector3 offset{(i % 2 ? 0.5f : -0.5f) * piece.x, (i < 2 ? 0.5f : 1.5f) * piece.y - size.y * 0.5f,
                                 0.0f};
            GameObject* part = SceneShapes::Box(root->transform(), "Piece", Vector3::zero(), Quaternion::identity(),
                                                piece, paint, Solidity::Solid);
            // The offset is set relative to the root, so the pieces keep their arrangement
            // wherever the root is placed or turned.
            part->transform()->SetLocalPosition(offset);
            part->AddComponent<physics::RigidBody>()->SetMass(2.0f);
        }
        // The delay is counted from the building of the pieces, and destroying the root takes its
        // children with it.
        engine::Object::Destroy(root, PropsBuilder::kPiecesLast);
        return root;
    });
}

}  // namespace

void PropsBuilder::Build(engine::Transform* props, const DrivingMap& map, const RoadPath& road) {
    const auto crate = SceneShapes::Paint("Crate", {0.55f, 0.38f, 0.2f});
    for (size_t i = 0; i < map.breakables.size(); ++i)
        Place(props, Numbered("Crate", i), map.breakables[i], road, PropModels::kCrate, crate)
            ->AddComponent<BreakableObjects>();

    const auto cone = SceneShapes::Paint("Cone", {1.0f, 0.45f, 0.05f});
    for (size_t i = 0; i < map.tappables.size(); ++i) {
        const std::string name = Numbered("Cone", i);
        GameObject* go = Place(props, name, map.tappables[i], road, PropModels::kCone, cone);
        go->AddComponent<Destructible>()->destroyedVersion = BrokenVersion(name, map.tappables[i].size);
    }
}

}  // namespace scenes

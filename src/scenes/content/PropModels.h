#pragma once

namespace scenes {

// The props' models the scenes place themselves (the map's scenery rows name their own), under
// assets/models/.
struct PropModels {
    static constexpr const char* kCrate = "props/crate.glb";
    static constexpr const char* kCone = "props/cone.glb";
    static constexpr const char* kFuelStation = "props/fuel_station.glb";
    static constexpr const char* kShowroomFloor = "props/showroom_floor.glb";
    // What stands round the garage's floor.
    static constexpr const char* kLampPost = "props/lamp_post.glb";
    static constexpr const char* kRoundTree = "props/round_tree.glb";
    static constexpr const char* kPineTree = "props/pine_tree.glb";
    static constexpr const char* kHouse = "props/house.glb";
    static constexpr const char* kOffice = "props/office.glb";
    static constexpr const char* kBrickBlock = "props/brick_block.glb";
    static constexpr const char* kShop = "props/shop.glb";
    static constexpr const char* kAll[] = {kCrate,    kCone,  kFuelStation, kShowroomFloor, kLampPost, kRoundTree,
                                           kPineTree, kHouse, kOffice,      kBrickBlock,    kShop};
};

}  // namespace scenes

#pragma once
#include <string>
#include <vector>

#include "platform/model/Model.h"

// The props and scenery of the roads and the garage, each one model with its root named after it, standing on
// the ground at its origin, +Z the way it faces the road.
class PropModelMaker {
public:
    struct Made {
        std::string file;  // under assets/models/
        model::Model model;
    };
    static std::vector<Made> All();

    static model::Model Cone();
    static model::Model Crate();
    static model::Model Barrier();
    static model::Model LampPost();
    static model::Model PineTree();
    static model::Model RoundTree();
    // A building of `storeys`, its facade style (ModelPictures::Facade) and width and depth.
    static model::Model Building(const std::string& name, int storeys, int style, float width, float depth,
                                 bool pitched);
    static model::Model Shop();
    static model::Model Gantry();
    static model::Model FuelStation();
    // The garage's polished floor of stone slabs, its top at the origin, `side` metres square.
    static model::Model ShowroomFloor(float side);
};

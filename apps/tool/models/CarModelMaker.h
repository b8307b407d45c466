#pragma once
#include <memory>
#include <string>

#include "CarShape.h"
#include "platform/engine/Color.h"
#include "platform/model/Model.h"
#include "platform/render/Texture2D.h"

// A car's model from its shape (see scenes::CarModels for what the file holds): the body lofted
// through cross-sections along its length, with wheel arches, glass, trim, lights, mirrors and
// plates; the glowing brake and indicator lamps as nodes of their own; the wheel nodes.
class CarModelMaker {
public:
    struct Livery {
        engine::Color paint{0.85f, 0.85f, 0.86f, 1.0f};
        float metallic = 0.5f;
        float smoothness = 0.6f;
        std::shared_ptr<render::Texture2D> picture;  // painted through the body's coordinates
        bool lightBar = false;                       // a police car's
    };
    static model::Model Make(const std::string& name, const CarShape& shape, const Livery& livery);
};

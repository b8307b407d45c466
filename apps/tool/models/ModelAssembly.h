#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MeshBuilder.h"
#include "platform/engine/Color.h"
#include "platform/model/Model.h"
#include "platform/render/Texture2D.h"

// Puts a model together: its materials by name and its nodes, each with a mesh from a builder
// whose slots are material numbers of this model.
class ModelAssembly {
public:
    struct Look {
        Look(engine::Color color_ = engine::Color::white(), float metallic_ = 0.0f, float smoothness_ = 0.3f,
             engine::Color glow_ = engine::Color::black(), std::shared_ptr<render::Texture2D> picture_ = nullptr)
            : color(color_), metallic(metallic_), smoothness(smoothness_), glow(glow_), picture(std::move(picture_)) {}
        engine::Color color;
        float metallic;
        float smoothness;
        engine::Color glow;
        std::shared_ptr<render::Texture2D> picture;
    };
    // Its slot number for mesh builders.
    int Material(const std::string& name, const Look& look);
    // A node under `parent` (-1: a root); a builder with nothing in it leaves the node empty.
    int Node(const std::string& name, int parent, const MeshBuilder* mesh = nullptr,
             engine::Vector3 position = engine::Vector3::zero(),
             engine::Quaternion rotation = engine::Quaternion::identity(),
             engine::Vector3 scale = engine::Vector3::one());

    const model::Model& model() const { return model_; }

private:
    model::Model model_;
};

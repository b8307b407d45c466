#pragma once
#include <memory>

#include "platform/render/Texture2D.h"

// The pictures the shipped models carry, drawn in code from simple shapes (planks, windows,
// stripes), each small; the repeating ones tile across their faces.
class ModelPictures {
public:
    static std::shared_ptr<render::Texture2D> Planks();
    // Square paving slabs, two by two, each its own shade of stone with worn edges, between
    // dark joints.
    static std::shared_ptr<render::Texture2D> Paving();
    // A storey of facade with two windows, repeated across a building; `style` picks the
    // colours (0 plaster, 1 brick, 2 glass and steel).
    static std::shared_ptr<render::Texture2D> Facade(int style);
    static std::shared_ptr<render::Texture2D> ShopFront();
    // Round the body (u) and along it (v): white with a blue band low on the sides, a chequered
    // strip above it, and a white roof.
    static std::shared_ptr<render::Texture2D> PoliceLivery();
    static std::shared_ptr<render::Texture2D> HazardStripes();
    // A fuel drop on a green board.
    static std::shared_ptr<render::Texture2D> FuelSign();
    // A direction board: a white frame and arrows pointing up the lanes.
    static std::shared_ptr<render::Texture2D> LaneSign();
};

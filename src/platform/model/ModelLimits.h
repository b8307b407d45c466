#pragma once
#include <cstddef>

namespace model {

// What a model file may hold before it is refused. The shipped models are a few hundred
// kilobytes at most; the limits leave an artist's real model room and stop a broken or hostile
// file from sizing buffers or decoding pictures it has no business with.
struct ModelLimits {
    std::size_t fileBytes = 16u * 1024u * 1024u;
    int vertices = 200000;  // all meshes together
    int indices = 900000;
    int textureSide = 2048;
    int nodes = 1024;
    int materials = 64;
};

}  // namespace model

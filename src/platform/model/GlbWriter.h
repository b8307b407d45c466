#pragma once
#include <cstdint>
#include <vector>

#include "platform/model/Model.h"

namespace model {

// Writes a model as a binary glTF 2.0 file (through tinygltf), in glTF's axes and linear colours,
// every mesh's vertices once with one primitive per sub-mesh, pictures embedded as PNG. What
// GlbReader reads back is the same model, to float precision.
class GlbWriter {
public:
    // Empty only if the model cannot be written (a sub-mesh with no material).
    static std::vector<uint8_t> Write(const Model& model, const std::string& generator);
};

}  // namespace model

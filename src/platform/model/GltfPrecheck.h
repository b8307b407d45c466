#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/json/Reader.h"
#include "platform/model/ModelLimits.h"

namespace model {

// What the glTF parser takes on trust, checked in the JSON before it sees it: the file keeps to
// itself (no buffer or picture names another file or an address), every buffer view lies inside
// its buffer and every buffer inside the binary chunk, pictures come from buffer views, and the
// counts of nodes and materials are within the limits. The reason when anything is off.
class GltfPrecheck {
public:
    static std::optional<std::string> Check(const json::Value& gltf, size_t binaryBytes, const ModelLimits& limits);
};

}  // namespace model

#pragma once
#include <tiny_gltf.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace model {

// Reads a parsed glTF file's accessors, trusting none of it: the accessor, its buffer view and
// buffer must exist, its elements must be of the kind asked for and every element, stride
// included, must lie inside the view and the buffer; floats must be finite. Each read gives the
// reason on refusal.
class GltfAccessors {
public:
    explicit GltfAccessors(const tinygltf::Model& gltf) : gltf_(gltf) {}

    // How many elements the accessor holds, or nothing when there is no such accessor.
    std::optional<size_t> Count(int accessor) const;
    // `components` floats per element (3 for VEC3).
    std::optional<std::string> Floats(int accessor, int components, std::vector<float>& out) const;
    // Unsigned bytes, shorts or ints, one per element.
    std::optional<std::string> Indices(int accessor, std::vector<uint32_t>& out) const;

private:
    struct Span {
        const uint8_t* first = nullptr;
        size_t stride = 0;
        size_t count = 0;
    };
    std::optional<std::string> Locate(int accessor, int type, size_t elementBytes, Span& out) const;

    const tinygltf::Model& gltf_;
};

}  // namespace model

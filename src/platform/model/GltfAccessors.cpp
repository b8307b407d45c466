/*
 * Turns accessors of a parsed glTF file into plain arrays of floats or whole numbers. Floats and
 * Indices both go through Locate, which proves that every element lies inside its buffer view and
 * hands back a pointer, stride and count for the copy loop. Success is an empty optional;
 * otherwise the text names the accessor and the reason.
 */
#include "platform/model/GltfAccessors.h"

#include <cmath>
#include <cstring>

namespace model {

namespace {

std::string Named(int accessor) { return "accessors[" + std::to_string(accessor) + "]"; }

// Any count other than 1 to 3 is taken as four components.
int TypeOf(int components) {
    switch (components) {
        case 1: return TINYGLTF_TYPE_SCALAR;
        case 2: return TINYGLTF_TYPE_VEC2;
        case 3: return TINYGLTF_TYPE_VEC3;
        default: return TINYGLTF_TYPE_VEC4;
    }
}

}  // namespace

// Gives the count the file claims, with no look at the data behind it, so it is cheap enough to
// test against a limit before a read.
std::optional<size_t> GltfAccessors::Count(int accessor) const {
    if (accessor < 0 || static_cast<size_t>(accessor) >= gltf_.accessors.size()) return std::nullopt;
    return gltf_.accessors[static_cast<size_t>(accessor)].count;
}

std::optional<std::string> GltfAccessors::Locate(int index, int type, size_t elementBytes, Span& out) const {
    if (index < 0 || static_cast<size_t>(index) >= gltf_.accessors.size()) return Named(index) + " does not exist";
    const tinygltf::Accessor& a = gltf_.accessors[static_cast<size_t>(index)];
    if (a.sparse.isSparse) return Named(index) + " is sparse, which models here may not be";
    if (a.type != type) return Named(index) + " holds elements of the wrong kind";
    if (a.bufferView < 0 || static_cast<size_t>(a.bufferView) >= gltf_.bufferViews.size())
        return Named(index) + " names no buffer view";
    const tinygltf::BufferView& view = gltf_.bufferViews[static_cast<size_t>(a.bufferView)];
    if (view.buffer < 0 || static_cast<size_t>(view.buffer) >= gltf_.buffers.size())
        return Named(index) + " names no buffer";
    const std::vector<unsigned char>& data = gltf_.buffers[static_cast<size_t>(view.buffer)].data;
    // A stride of zero is glTF's way of saying the elements are tightly packed.
    const uint64_t stride = view.byteStride ? view.byteStride : elementBytes;
    if (stride < elementBytes) return Named(index) + " has a stride shorter than its elements";
    // The offset is compared first, so that the subtraction after it cannot go below zero and
    // wrap.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset ||
        a.byteOffset > view.byteLength || a.count > data.size() || stride > data.size())
        return Named(index) + " reaches past the end of its data";
    // Each term is now at most the buffer's size, so none of this wraps.
    const uint64_t need = a.count == 0 ? 0 : uint64_t(a.byteOffset) + stride * (a.count - 1) + elementBytes;
    // The last element needs only its own bytes, not a whole stride: 10 elements of 12 bytes,
    // stride 16, offset 4, need 4 + 16 * 9 + 12 = 160.
    if (need > view.byteLength) return Named(index) + " reaches past the end of its data";
    // The span points into the glTF model's own buffer, so it is good only while that buffer stays
    // unchanged.
    out = {data.data() + view.byteOffset + a.byteOffset, static_cast<size_t>(stride), a.count};
    return std::nullopt;
}

std::optional<std::string> GltfAccessors::Floats(int index, int components, std::vector<float>& out) const {
    Span span;
    if (auto why = Locate(index, TypeOf(components), sizeof(float) * static_cast<size_t>(components), span)) return why;
    if (gltf_.accessors[static_cast<size_t>(index)].componentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
        return Named(index) + " does not hold floats";
    // Sized only after Locate has passed, so the count is backed by bytes that are really there.
    out.resize(span.count * static_cast<size_t>(components));
    for (size_t i = 0; i < span.count; ++i) {
        // Copied bytewise because an element need not be aligned for a float.
        std::memcpy(&out[i * static_cast<size_t>(components)], span.first + i * span.stride,
                    sizeof(float) * static_cast<size_t>(components));
    }
    for (float f : out)
        if (!std::isfinite(f)) return Named(index) + " holds a value that is not a finite number";
    return std::nullopt;
}

std::optional<std::string> GltfAccessors::Indices(int index, std::vector<uint32_t>& out) const {
    // Tested here as well as in Locate, because the component type is read first to learn the
    // element size.
    if (index < 0 || static_cast<size_t>(index) >= gltf_.accessors.size()) return Named(index) + " does not exist";
    const int kind = gltf_.accessors[static_cast<size_t>(index)].componentType;
    const size_t bytes = kind == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE    ? 1
                         : kind == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ? 2
                         : kind == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT   ? 4
                                                                          : 0;
    if (bytes == 0) return Named(index) + " does not hold unsigned whole numbers";
    Span span;
    if (auto why = Locate(index, TINYGLTF_TYPE_SCALAR, bytes, span)) return why;
    out.resize(span.count);
    for (size_t i = 0; i < span.count; ++i) {
        const uint8_t* p = span.first + i * span.stride;
        uint32_t v = 0;
        // Lowest byte first, as glTF stores numbers: bytes 0x34, 0x12 give 0x1234 on any host.
        for (size_t b = 0; b < bytes; ++b) v |= uint32_t(p[b]) << (8 * b);
        out[i] = v;
    }
    return std::nullopt;
}

}  // namespace model

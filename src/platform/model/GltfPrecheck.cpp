/*
 * Checks the raw JSON of a glTF file against the size of its binary chunk and the model limits,
 * and gives the first reason for refusal. The order matters: CheckBuffers collects the buffer
 * sizes that CheckViews measures against, and CheckViews counts the views that CheckImages needs.
 * Only the JSON is looked at, not the binary data.
 */
#include "platform/model/GltfPrecheck.h"

#include <cstdint>
#include <vector>

namespace model {

namespace {

using Why = std::optional<std::string>;

// Gives null for a list that is absent or not an array; the checks treat both as an empty list.
const json::Value* List(const json::Value& gltf, const char* name) {
    const auto it = gltf.find(name);
    return it != gltf.end() && it->is_array() ? &*it : nullptr;
}

// A whole number from 0 up, or nothing.
std::optional<uint64_t> Count(const json::Value& object, const char* field, uint64_t fallback) {
    const auto it = object.find(field);
    // An absent field gives the fallback, while one that is present but negative or fractional,
    // such as -1 or 2.5, gives nothing. Callers can so tell a default from a bad value.
    if (it == object.end()) return fallback;
    if (!it->is_number_unsigned()) return std::nullopt;
    return it->get<uint64_t>();
}

std::string Item(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

Why CheckBuffers(const json::Value& gltf, size_t binaryBytes, std::vector<uint64_t>& sizes) {
    const json::Value* buffers = List(gltf, "buffers");
    if (!buffers) return std::nullopt;
    for (size_t i = 0; i < buffers->size(); ++i) {
        const json::Value& b = (*buffers)[i];
        if (!b.is_object()) return Item("buffers", i) + " is not an object";
        if (b.contains("uri")) return Item("buffers", i) + " refers to data outside the file";
        const auto length = Count(b, "byteLength", 0);
        if (!length) return Item("buffers", i) + " has no valid byteLength";
        // Only the first buffer may be the binary chunk; any other would have to come from outside.
        if (i > 0 || *length > binaryBytes) return Item("buffers", i) + " is not within the file's binary chunk";
        // Since a second buffer is refused, sizes holds at most one entry.
        sizes.push_back(*length);
    }
    return std::nullopt;
}

Why CheckViews(const json::Value& gltf, const std::vector<uint64_t>& sizes, size_t& views) {
    const json::Value* list = List(gltf, "bufferViews");
    views = list ? list->size() : 0;
    for (size_t i = 0; i < views; ++i) {
        const json::Value& v = (*list)[i];
        if (!v.is_object()) return Item("bufferViews", i) + " is not an object";
        // UINT64_MAX stands for a required field that is absent. As a buffer index it fails the
        // range test below, and as a length it is refused by name.
        const auto buffer = Count(v, "buffer", UINT64_MAX), offset = Count(v, "byteOffset", 0),
                   length = Count(v, "byteLength", UINT64_MAX);
        if (!buffer || *buffer >= sizes.size()) return Item("bufferViews", i) + " names no buffer of the file";
        // Compared by subtraction because offset + length could wrap. The offset is tested first,
        // so the difference cannot go below zero: with 100 bytes and offset 90, a length of 20
        // exceeds the 10 left.
        if (!offset || !length || *length == UINT64_MAX || *offset > sizes[*buffer] ||
            *length > sizes[*buffer] - *offset)
            return Item("bufferViews", i) + " reaches past the end of its buffer";
    }
    return std::nullopt;
}

Why CheckImages(const json::Value& gltf, size_t views) {
    const json::Value* images = List(gltf, "images");
    if (!images) return std::nullopt;
    for (size_t i = 0; i < images->size(); ++i) {
        const json::Value& image = (*images)[i];
        // Any uri is refused, even one that carries the picture's data in itself; a picture must
        // come from a buffer view.
        if (!image.is_object() || image.contains("uri")) return Item("images", i) + " is not a picture inside the file";
        const auto view = Count(image, "bufferView", UINT64_MAX);
        if (!view || *view >= views) return Item("images", i) + " names no buffer view of the file";
    }
    return std::nullopt;
}

Why CheckCount(const json::Value& gltf, const char* name, int limit) {
    const json::Value* list = List(gltf, name);
    // A list exactly as long as the limit passes.
    if (list && list->size() > static_cast<size_t>(limit))
        return std::string("it has ") + std::to_string(list->size()) + " " + name + ", more than the limit of " +
               std::to_string(limit);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> GltfPrecheck::Check(const json::Value& gltf, size_t binaryBytes, const ModelLimits& limits) {
    // The checks below look fields up by name, which needs an object.
    if (!gltf.is_object()) return "its JSON is not an object";
    std::vector<uint64_t> sizes;
    size_t views = 0;
    if (Why why = CheckBuffers(gltf, binaryBytes, sizes)) return why;
    if (Why why = CheckViews(gltf, sizes, views)) return why;
    if (Why why = CheckImages(gltf, views)) return why;
    if (Why why = CheckCount(gltf, "nodes", limits.nodes)) return why;
    if (Why why = CheckCount(gltf, "materials", limits.materials)) return why;
    return std::nullopt;
}

}  // namespace model

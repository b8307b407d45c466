#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/model/Model.h"
#include "platform/model/ModelLimits.h"

namespace model {

// Reads binary glTF 2.0 files (.glb) into models, through tinygltf, within the limits: the file's
// size first, then its frame and its JSON (json::Reader), then what the parser would otherwise
// trust (GltfPrecheck), then every accessor and picture as it is used. Pictures are PNG only,
// decoded by the engine's own checked decoder. A file that breaks any of it is refused whole:
// no model, and the error names the file and the reason.
class GlbReader {
public:
    struct Result {
        std::shared_ptr<const Model> model;
        std::string error;  // "<source>: <reason>" when refused
        bool ok() const { return model != nullptr; }
    };
    static Result Read(std::span<const uint8_t> bytes, std::string_view source, const ModelLimits& limits = {});
    static Result ReadFile(const std::filesystem::path& file, const ModelLimits& limits = {});
};

}  // namespace model

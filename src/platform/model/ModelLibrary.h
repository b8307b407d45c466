#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/model/Model.h"

namespace model {

// The shipped models under assets/models/, each read once per run (GlbReader) and kept; scene
// content may be prepared off the main thread, so it is safe from any thread. A file that is
// missing or refused is logged once, with its reason, and gives no model: the caller falls back
// to a plain shape, and the content check stops a release that ships such a file.
class ModelLibrary {
public:
    // `name` relative to assets/models/ ("cars/car_07.glb"); a name that would leave the folder
    // is refused like a broken file.
    static std::shared_ptr<const Model> Get(std::string_view name);
    static std::filesystem::path Folder();
    // Every .glb under the folder, as names for Get, sorted.
    static std::vector<std::string> Names();
    // Forgets what was read (for tests that change the files).
    static void Clear();
};

}  // namespace model

/*
 * Reads models on first request and hands out the same shared, read-only object afterwards. Get
 * checks the name, reads through GlbReader and stores the outcome in one process-wide map. A
 * single mutex guards that map for Get and Clear; a model already handed out survives Clear
 * through its shared pointer.
 */
#include "platform/model/ModelLibrary.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/app/Assets.h"
#include "platform/engine/Debug.h"
#include "platform/model/GlbReader.h"

namespace model {

namespace {

struct Cache {
    std::mutex mutex;
    // A null entry stands for a name that was refused.
    std::map<std::string, std::shared_ptr<const Model>, std::less<>> models;
};

Cache& Models() {
    static Cache cache;
    return cache;
}

bool StaysInside(std::string_view name) {
    const std::filesystem::path p(name);
    if (p.empty() || p.is_absolute()) return false;
    // Whole path parts are compared, so "a..b.glb" passes while "cars/../x.glb" does not.
    for (const auto& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

}  // namespace

std::filesystem::path ModelLibrary::Folder() { return app::Assets::Path("models"); }

std::shared_ptr<const Model> ModelLibrary::Get(std::string_view name) {
    Cache& cache = Models();
    // Held through the file read, so a second thread asking for the same model waits and finds it
    // stored.
    std::lock_guard lock(cache.mutex);
    if (const auto found = cache.models.find(name); found != cache.models.end()) return found->second;
    std::shared_ptr<const Model> made;
    if (!StaysInside(name)) {
        engine::Debug::LogError("Model '" + std::string(name) + "' is refused: its name leaves the models folder");
    } else {
        GlbReader::Result read = GlbReader::ReadFile(Folder() / name);
        if (read.ok())
            made = std::move(read.model);
        else
            engine::Debug::LogError("Model refused: " + read.error);
    }
    // Failures are stored too, so they are neither read nor logged again until Clear.
    cache.models.emplace(std::string(name), made);
    return made;
}

std::vector<std::string> ModelLibrary::Names() {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(Folder(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".glb")
            names.push_back(std::filesystem::relative(it->path(), Folder()).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

void ModelLibrary::Clear() {
    Cache& cache = Models();
    std::lock_guard lock(cache.mutex);
    cache.models.clear();
}

}  // namespace model

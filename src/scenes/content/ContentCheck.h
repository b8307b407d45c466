#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace scenes {

// Shipped content is part of the build: the game checks every content file before it touches
// saved data and refuses to start on a fault, and `brimvale-tool content check` does the same
// for designers. Each file is read by the same reader its scene uses, so the check and the game
// can never disagree.
class ContentCheck {
public:
    // The first fault in the content folder, naming the file and the line and column (bad JSON)
    // or the field (a value against the rules), then in the models folder beside it (ModelCheck);
    // nothing when every file is sound.
    static std::optional<std::string> FirstFault(const std::filesystem::path& contentDir);
    // assets/content of the game.
    static std::filesystem::path DefaultDir();
};

}  // namespace scenes

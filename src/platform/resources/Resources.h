#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/resources/TextAsset.h"

namespace render {
class Texture2D;
}

namespace resources {

// Content the game loads by name at run time from the resource folder (assets/Resources/ unless
// told otherwise). A name is a path below that folder without extension, "/"-separated:
// "missions" is missions.txt, "cts/c3" is the folder cts/c3. Names that would leave the folder
// (absolute, or with "..") are refused, so a name built from stored data cannot reach other files.
class Resources {
public:
    // The text resource with that name (the first of .txt, .json, .csv, .xml, .bytes found), or
    // nullptr when there is none (logged).
    static std::shared_ptr<TextAsset> LoadText(std::string_view name);
    // Every PNG image directly in the named folder, in file-name order, each named after its file
    // without extension. Files that do not decode are skipped (logged); a missing folder gives none.
    static std::vector<std::shared_ptr<render::Texture2D>> LoadAllTextures(std::string_view folder);
    // The same within a budget of decoded bytes (four a pixel), judged from each file's header
    // before it is decoded: an image that would go past what is left is skipped (logged), and
    // what the loaded ones take is taken from the budget.
    static std::vector<std::shared_ptr<render::Texture2D>> LoadAllTextures(std::string_view folder,
                                                                           std::uint64_t& decodedBudget);

    // The folder resources come from; tests point it at their own.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    static void ResetRoot();

    // The file system path of a name below the root, or empty for a name that is refused.
    static std::filesystem::path Resolve(std::string_view name);
};

}  // namespace resources

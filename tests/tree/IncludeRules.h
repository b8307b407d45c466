#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The include rules of the tree as the build declares them (one line per part: its folders and
// the parts its files may include), and the check of every quoted #include against them.
class IncludeRules {
public:
    struct Violation {
        std::string file;  // relative to the root
        int line;
        std::string included;
        std::string why;
    };

    // Parses "part: paths = folder...; includes = part..." lines; '#' starts a comment. Returns
    // nothing and sets `error` on a malformed line.
    static std::optional<IncludeRules> Parse(const std::string& text, std::string& error);

    // Every quoted include in the .h and .cpp files under the parts' folders that its part may
    // not include. Includes are resolved against `root`/src, or beside the including file.
    std::vector<Violation> Check(const std::filesystem::path& root) const;

    // The part a file relative to the root belongs to, or "" when none.
    std::string PartOfFile(const std::string& relative) const;

private:
    struct Part {
        std::vector<std::string> paths;
        std::set<std::string> includes;
    };
    std::string PartOfInclude(const std::filesystem::path& root, const std::filesystem::path& from,
                              const std::string& included) const;
    void CheckFile(const std::filesystem::path& root, const std::filesystem::path& file, const std::string& part,
                   std::vector<Violation>& out) const;

    std::map<std::string, Part> parts_;
};

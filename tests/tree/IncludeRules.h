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
    // One quoted include from one part into another.
    struct Include {
        std::string file;  // relative to the root
        int line;
        std::string included;
        std::string from, to;  // parts
    };
    // Parts whose files include each other round a circle: one include for each step.
    struct Loop {
        std::vector<Include> steps;
        std::string Describe() const;
    };

    // Parses "part: paths = folder...; includes = part..." lines; '#' starts a comment. Returns
    // nothing and sets `error` on a malformed line, or on rules that let parts include each
    // other round a circle.
    static std::optional<IncludeRules> Parse(const std::string& text, std::string& error);

    // Every quoted include in the .h and .cpp files under the parts' folders that its part may
    // not include. Includes are resolved against `root`/src, or beside the including file.
    std::vector<Violation> Check(const std::filesystem::path& root) const;
    // Every circle of parts that the tree's includes make, whatever the rules allow, each once
    // and shortest first, naming a file and line for each step.
    std::vector<Loop> Loops(const std::filesystem::path& root) const;

    // The part a file relative to the root belongs to (the one with the deepest folder holding
    // it), or "" when none.
    std::string PartOfFile(const std::string& relative) const;

private:
    struct Part {
        std::vector<std::string> paths;
        std::set<std::string> includes;
    };
    // The rules' own circle, as "a -> b -> a", or "" when they have none.
    std::string RuleLoop() const;
    void CloseOverDependencies();
    std::vector<std::filesystem::path> Files(const std::filesystem::path& root) const;
    std::vector<Include> IncludesBetweenParts(const std::filesystem::path& root) const;
    std::string PartOfInclude(const std::filesystem::path& root, const std::filesystem::path& from,
                              const std::string& included) const;

    std::map<std::string, Part> parts_;
};

/*
 * Turns rule text into a map from part name to folders and permitted parts, then reports quoted
 * includes that break it. Parse fills the map and widens each permitted set until it covers
 * indirect dependencies, so the later checks need a single lookup. Check gathers the source files,
 * finds the part of each by folder and passes it to CheckFile, which places each include in a part
 * and compares the two. Scanning works line by line on plain text, with no preprocessing, so
 * conditional blocks make no difference.
 */
#include "tree/IncludeRules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    // Both ends are indexes of kept characters, hence the + 1: for " ab " they are 1 and 2, giving
    // length 2. The carriage return is in the set so that CRLF text parses alike.
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// "key = value" out of one of a rule's fields.
bool Field(const std::string& text, const std::string& key, std::vector<std::string>& value) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || Trim(text.substr(0, eq)) != key) return false;
    // Nothing after the '=' gives an empty list and still succeeds; the caller decides whether
    // that is allowed.
    value = Words(text.substr(eq + 1));
    return true;
}

// The file named by a quoted include on this line, or "" (angle-bracket includes, other lines).
std::string QuotedInclude(const std::string& line) {
    // Blanks are skipped before the '#', after it and after the word, as the preprocessor allows
    // all three.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    const size_t end = line.find('"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

bool Under(const std::string& path, const std::string& folder) {
    // The slash test keeps src/garage2/A.h out of src/garage, and the size test comes first so
    // that the index stays within the path.
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

}  // namespace

std::optional<IncludeRules> IncludeRules::Parse(const std::string& text, std::string& error) {
    IncludeRules rules;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // The comment goes before the separators are searched for, so a ':' or ';' inside it
        // cannot be taken for one. Without a '#', find gives npos and the whole line is kept.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto colon = line.find(':');
        const auto semi = line.find(';');
        Part part;
        std::vector<std::string> includes;
        // The position checks must run first: with the semicolon before the colon, the length
        // passed to substr would wrap round. A part needs at least one folder but may include
        // nothing.
        if (colon == std::string::npos || semi == std::string::npos || semi < colon ||
            !Field(line.substr(colon + 1, semi - colon - 1), "paths", part.paths) ||
            !Field(line.substr(semi + 1), "includes", includes) || part.paths.empty()) {
            error = "line " + std::to_string(number) + ": expected \"part: paths = folder...; includes = part...\"";
            return std::nullopt;
        }
        part.includes.insert(includes.begin(), includes.end());
        // A part declared twice keeps its last rule, as the assignment replaces the earlier one.
        rules.parts_[Trim(line.substr(0, colon))] = std::move(part);
    }
    // A module may include what the modules it builds on may include.
    for (bool grew = true; grew;) {
        // Passes repeat until none adds a name. With vehicle -> physics and physics -> engine,
        // vehicle gains engine in the first pass and the second changes nothing. Sets only grow
        // and the names are finite, so this ends even when parts include each other.
        grew = false;
        for (auto& [name, part] : rules.parts_) {
            std::set<std::string> reach = part.includes;
            for (const std::string& dep : part.includes)
                if (auto it = rules.parts_.find(dep); it != rules.parts_.end())
                    reach.insert(it->second.includes.begin(), it->second.includes.end());
            // reach starts as a copy and is only added to, so a different size is enough to show
            // that it grew.
            if (reach.size() != part.includes.size()) {
                part.includes = std::move(reach);
                grew = true;
            }
        }
    }
    return rules;
}

std::string IncludeRules::PartOfFile(const std::string& relative) const {
    // Parts are tried in name order and the first match wins, which settles a file that lies under
    // folders of two parts.
    for (const auto& [name, part] : parts_)
        for (const std::string& folder : part.paths)
            if (Under(relative, folder)) return name;
    return "";
}

std::string IncludeRules::PartOfInclude(const std::filesystem::path& root, const std::filesystem::path& from,
                                        const std::string& included) const {
    // Beside the including file first, as the compiler looks.
    std::error_code ec;
    const std::filesystem::path local = from.parent_path() / included;
    if (std::filesystem::exists(local, ec))
        return PartOfFile(std::filesystem::relative(local, root, ec).lexically_normal().generic_string());
    // The path is not checked for existence, so a missing header is still judged by its folder.
    // Normalising folds "..": platform/engine/../input/Input.h becomes src/platform/input/Input.h.
    return PartOfFile(("src" / std::filesystem::path(included)).lexically_normal().generic_string());
}

void IncludeRules::CheckFile(const std::filesystem::path& root, const std::filesystem::path& file,
                             const std::string& part, std::vector<Violation>& out) const {
    std::ifstream in(file);
    const std::string relative = std::filesystem::relative(file, root).generic_string();
    // at() throws for an unknown name, so part must be a key of parts_; Check passes a name that
    // PartOfFile took from there.
    const Part& rules = parts_.at(part);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string included = QuotedInclude(line);
        if (included.empty()) continue;
        const std::string target = PartOfInclude(root, file, included);
        // A part may include its own files without listing itself. An include in no part has an
        // empty target, which matches neither test and is reported.
        if (target == part || rules.includes.contains(target)) continue;
        std::string allowed;
        for (const std::string& p : rules.includes) allowed += (allowed.empty() ? "" : " ") + p;
        out.push_back(Violation{relative, number, included,
                                target.empty() ? "it is in no part of the tree"
                                               : part + " may not include " + target + " (it may include: " +
                                                     (allowed.empty() ? "nothing else" : allowed) + ")"});
    }
}

std::vector<IncludeRules::Violation> IncludeRules::Check(const std::filesystem::path& root) const {
    std::vector<Violation> out;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& [name, part] : parts_)
        for (const std::string& folder : part.paths) {
            // A rule may name a folder that is not there; it is skipped, where the iterator below
            // would throw.
            if (!std::filesystem::is_directory(root / folder, ec)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
                const auto ext = entry.path().extension();
                if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
            }
        }
    // Directory iteration has no set order, so sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The part is worked out again from the path, so where folders overlap, PartOfFile alone
        // decides whose rules apply.
        const std::string part = PartOfFile(std::filesystem::relative(file, root).generic_string());
        if (!part.empty()) CheckFile(root, file, part, out);
    }
    return out;
}

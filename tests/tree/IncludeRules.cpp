/*
 * Turns a text of per-part rules into a map of folders and allowed includes, then holds the source
 * tree's quoted includes against it. Parse refuses rules that form a circle and then widens each
 * part's set with what its dependencies may include, so Check needs a single set lookup per
 * include. Check and Loops both draw on IncludesBetweenParts, which reads the files again on each
 * call. Loops looks at the includes alone and ignores what the rules allow.
 */
#include "tree/IncludeRules.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// A blank string is answered early because substr would throw on npos. Stripping '\r' lets text
// with Windows line ends parse the same way.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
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
    // Only the first '=' splits. An empty right side still succeeds with no words, so "includes ="
    // is how a part says it may include no other part.
    const auto eq = text.find('=');
    if (eq == std::string::npos || Trim(text.substr(0, eq)) != key) return false;
    value = Words(text.substr(eq + 1));
    return true;
}

// The file named by a quoted include on this line, or "" (angle-bracket includes, other lines).
std::string QuotedInclude(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    // The text left may be shorter than seven characters; compare then just reports a difference.
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    // Spaces before the quote are optional. In "#include_next" the next character is '_', so such
    // a line yields "".
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return "";
    const size_t end = line.find('"', i + 1);
    return end == std::string::npos ? "" : line.substr(i + 1, end - i - 1);
}

// The '/' test keeps "src/ui" from claiming "src/uikit/a.h". It also means a folder has to be
// written without a trailing slash to match.
bool Under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

}  // namespace

std::optional<IncludeRules> IncludeRules::Parse(const std::string& text, std::string& error) {
    IncludeRules rules;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the text as written.
        ++number;
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto colon = line.find(':');
        const auto semi = line.find(';');
        Part part;
        std::vector<std::string> includes;
        // The position checks come first because the substr calls rely on them. In "ui: paths =
        // src/ui; includes = core" the colon is at 2 and the semicolon at 18, so the first field
        // is the 15 characters between them.
        if (colon == std::string::npos || semi == std::string::npos || semi < colon ||
            !Field(line.substr(colon + 1, semi - colon - 1), "paths", part.paths) ||
            !Field(line.substr(semi + 1), "includes", includes) || part.paths.empty()) {
            error = "line " + std::to_string(number) + ": expected \"part: paths = folder...; includes = part...\"";
            return std::nullopt;
        }
        part.includes.insert(includes.begin(), includes.end());
        // Assignment, so a later line for the same part replaces the earlier one.
        rules.parts_[Trim(line.substr(0, colon))] = std::move(part);
    }
    // Parts that may include each other could grow into one another unseen: the order is the
    // point of the rules.
    if (const std::string loop = rules.RuleLoop(); !loop.empty()) {
        error = "the rules go round in a circle: " + loop;
        return std::nullopt;
    }
    // Has to follow the circle check: closing over a -> b -> a would leave each of the two listing
    // itself.
    rules.CloseOverDependencies();
    return rules;
}

// Depth-first walk with three marks: meeting a part that is still OnPath closes a circle, while a
// Done part is known to lead to none.
std::string IncludeRules::RuleLoop() const {
    enum class Mark { None, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string found;
    std::function<bool(const std::string&)> visit = [&](const std::string& name) {
        Mark& mark = marks[name];
        if (mark == Mark::Done) return false;
        if (mark == Mark::OnPath) {
            // The circle starts where the name first stands on the path. With x, a, b on the path
            // and a met again, the result is "a -> b -> a", without the x that merely led there.
            for (auto it = std::find(path.begin(), path.end(), name); it != path.end(); ++it) found += *it + " -> ";
            found += name;
            return true;
        }
        mark = Mark::OnPath;
        path.push_back(name);
        // A name that is included but has no line of its own is a leaf here.
        if (const auto it = parts_.find(name); it != parts_.end())
            for (const std::string& dep : it->second.includes)
                if (visit(dep)) return true;
        path.pop_back();
        // Without this, a part reached by two separate routes would still be OnPath and pass for a
        // circle.
        marks[name] = Mark::Done;
        return false;
    };
    for (const auto& [name, part] : parts_)
        if (visit(name)) return found;
    return "";
}

// A part may include what the parts it builds on may include.
void IncludeRules::CloseOverDependencies() {
    // Repeats until a whole pass adds nothing. With a including b, b including c and c including
    // d, the first pass gives a only b and c, as b had not grown yet; the second adds d.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto& [name, part] : parts_) {
            std::set<std::string> reach = part.includes;
            for (const std::string& dep : part.includes)
                if (auto it = parts_.find(dep); it != parts_.end())
                    reach.insert(it->second.includes.begin(), it->second.includes.end());
            // Names are only ever added, so comparing sizes is enough to see a change, and the
            // passes must end.
            if (reach.size() != part.includes.size()) {
                part.includes = std::move(reach);
                grew = true;
            }
        }
    }
}

std::string IncludeRules::PartOfFile(const std::string& relative) const {
    std::string best, bestFolder;
    // All folders that match hold the same file, so the longest is the deepest. On a tie the part
    // whose name sorts first keeps the file.
    for (const auto& [name, part] : parts_)
        for (const std::string& folder : part.paths)
            if (Under(relative, folder) && folder.size() > bestFolder.size()) {
                best = name;
                bestFolder = folder;
            }
    return best;
}

std::string IncludeRules::PartOfInclude(const std::filesystem::path& root, const std::filesystem::path& from,
                                        const std::string& included) const {
    // Beside the including file first, as the compiler looks.
    std::error_code ec;
    const std::filesystem::path local = from.parent_path() / included;
    if (std::filesystem::exists(local, ec))
        return PartOfFile(std::filesystem::relative(local, root, ec).lexically_normal().generic_string());
    // The file need not exist here; the path alone decides the part. Normalising folds any ".."
    // first, since Under compares plain text with forward slashes.
    return PartOfFile(("src" / std::filesystem::path(included)).lexically_normal().generic_string());
}

std::vector<std::filesystem::path> IncludeRules::Files(const std::filesystem::path& root) const {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& [name, part] : parts_)
        for (const std::string& folder : part.paths) {
            if (!std::filesystem::is_directory(root / folder, ec)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
                const auto ext = entry.path().extension();
                if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
            }
        }
    // Directory order is unspecified, so sorting makes reports repeatable. It also puts duplicates
    // side by side for unique; they arise when one listed folder lies inside another.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

// Every quoted include of the parts' files, in file and line order, with the part it reaches
// ("" when none).
std::vector<IncludeRules::Include> IncludeRules::IncludesBetweenParts(const std::filesystem::path& root) const {
    std::vector<Include> out;
    for (const auto& file : Files(root)) {
        const std::string relative = std::filesystem::relative(file, root).generic_string();
        const std::string part = PartOfFile(relative);
        // Keeps `from` non-empty and a key of parts_, which the at() in Check depends on.
        if (part.empty()) continue;
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            const std::string included = QuotedInclude(line);
            if (!included.empty())
                out.push_back(Include{relative, number, included, part, PartOfInclude(root, file, included)});
        }
    }
    return out;
}

std::vector<IncludeRules::Violation> IncludeRules::Check(const std::filesystem::path& root) const {
    std::vector<Violation> out;
    for (const Include& include : IncludesBetweenParts(root)) {
        const Part& rules = parts_.at(include.from);
        // A part may include itself without saying so. An include that reaches no part has an
        // empty `to`, which is in no set, so it goes on to be reported.
        if (include.to == include.from || rules.includes.contains(include.to)) continue;
        std::string allowed;
        for (const std::string& p : rules.includes) allowed += (allowed.empty() ? "" : " ") + p;
        out.push_back(Violation{include.file, include.line, include.included,
                                include.to.empty()
                                    ? "it is in no part of the tree"
                                    : include.from + " may not include " + include.to +
                                          " (it may include: " + (allowed.empty() ? "nothing else" : allowed) + ")"});
    }
    return out;
}

std::vector<IncludeRules::Loop> IncludeRules::Loops(const std::filesystem::path& root) const {
    // The first include seen from each part into each other one.
    std::map<std::string, std::map<std::string, Include>> edges;
    for (const Include& include : IncludesBetweenParts(root))
        if (!include.to.empty() && include.to != include.from) edges[include.from].emplace(include.to, include);

    std::set<std::vector<std::string>> seen;
    std::vector<Loop> loops;
    for (const auto& [start, next] : edges) {
        // The shortest way back to `start`, breadth first.
        std::map<std::string, std::string> cameFrom;
        std::deque<std::string> queue{start};
        bool back = false;
        std::string last;
        while (!queue.empty() && !back) {
            const std::string at = queue.front();
            queue.pop_front();
            // edges[at] may add an empty entry for a part that includes no other. Map insertion
            // leaves the outer loop's iterators valid, and such an entry finds no way back.
            for (const auto& [to, include] : edges[at]) {
                if (to == start) {
                    back = true;
                    last = at;
                    break;
                }
                // Only the first arrival is recorded, which keeps the route shortest. `start`
                // never gets an entry, so the walk back below stops there.
                if (cameFrom.emplace(to, at).second) queue.push_back(to);
            }
        }
        if (!back) continue;
        // For a -> b -> c -> a started at a, `last` is c, the walk back gives c, b, a, and
        // reversing restores a, b, c.
        std::vector<std::string> circle{last};
        while (circle.back() != start) circle.push_back(cameFrom.at(circle.back()));
        std::reverse(circle.begin(), circle.end());
        // The same circle found from another of its parts is the same loop.
        std::vector<std::string> key = circle;
        // Turning the least name to the front gives b, c, a and a, b, c the same key, while a
        // circle running the other way keeps its own.
        std::rotate(key.begin(), std::min_element(key.begin(), key.end()), key.end());
        if (!seen.insert(key).second) continue;
        Loop loop;
        for (size_t i = 0; i < circle.size(); ++i)
            loop.steps.push_back(edges[circle[i]].at(circle[(i + 1) % circle.size()]));
        loops.push_back(std::move(loop));
    }
    // Being stable, the sort leaves loops of equal length in order of their starting part.
    std::stable_sort(loops.begin(), loops.end(),
                     [](const Loop& a, const Loop& b) { return a.steps.size() < b.steps.size(); });
    return loops;
}

std::string IncludeRules::Loop::Describe() const {
    std::string parts;
    // Three steps read "a, b and c", two read "a and b". Loops never yields fewer than two, since
    // includes within a part are dropped.
    for (size_t i = 0; i < steps.size(); ++i)
        parts += (i == 0 ? "" : i + 1 == steps.size() ? " and " : ", ") + steps[i].from;
    std::string out = "a loop between " + parts + ":";
    for (const Include& step : steps)
        out += "\n  " + step.file + ":" + std::to_string(step.line) + " includes \"" + step.included + "\"";
    return out;
}

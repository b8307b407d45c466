// content check [DIR]: checks every content file as the game does at start, so a designer finds
// a fault before the game refuses to run.
#include <filesystem>
#include <iostream>

#include "ToolCommand.h"
#include "scenes/content/ContentCheck.h"

namespace {

int Usage(std::ostream& err) {
    err << "usage: brimvale-tool content check [DIR]   (DIR: a content folder, default the game's)\n";
    return 2;
}

int Run(ToolInvocation& inv) {
    const auto& a = inv.args;
    if (a.empty() || a[0] != "check" || a.size() > 2) return Usage(inv.err);
    if (a.size() == 2 && a[1].empty()) return Usage(inv.err);
    const std::filesystem::path dir = a.size() == 2 ? std::filesystem::path(a[1]) : scenes::ContentCheck::DefaultDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        inv.err << "brimvale-tool: content check: " << dir.string() << " is not a folder\n";
        return 1;
    }
    if (const auto fault = scenes::ContentCheck::FirstFault(dir)) {
        inv.err << "brimvale-tool: content check: " << *fault << "\n";
        return 1;
    }
    inv.out << "content in " << dir.string() << " is sound\n";
    return 0;
}

const ToolCommand contentCommand("content", "content check [DIR]", Run);

}  // namespace

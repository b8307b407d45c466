#include <iostream>
#include <string>
#include <vector>

#include "ToolCommand.h"

namespace {

std::vector<const ToolCommand*>& Registry() {
    // A local static, so it is ready for constructors that run during static initialisation, in
    // whatever order the files come.
    static std::vector<const ToolCommand*> commands;
    return commands;
}

void PrintUsage(std::ostream& os) {
    os << "usage: brimvale-tool [--data-dir DIR] COMMAND [ARGS...]\n\n"
          "Designer and developer utilities for Brimvale Drive.\n\n"
          "Options:\n"
          "  --data-dir DIR   use the saved data in DIR instead of the game's default directory\n"
          "  --help           print this help\n\n"
          "Commands:\n";
    for (const ToolCommand* c : ToolCommand::All()) os << "  " << c->usage << "\n";
}

}  // namespace

ToolCommand::ToolCommand(std::string n, std::string u, Handler h)
    : name(std::move(n)), usage(std::move(u)), handler(std::move(h)) {
    Registry().push_back(this);
}

const std::vector<const ToolCommand*>& ToolCommand::All() { return Registry(); }

const ToolCommand* ToolCommand::Find(const std::string& name) {
    for (const ToolCommand* c : Registry())
        if (c->name == name) return c;
    return nullptr;
}

int main(int argc, char** argv) {
    ToolOptions options;
    int i = 1;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            PrintUsage(std::cout);
            return 0;
        }
        if (a == "--data-dir") {
            if (i + 1 >= argc) {
                std::cerr << "brimvale-tool: --data-dir needs a directory\n";
                return 2;
            }
            options.dataDir = argv[++i];
            if (options.dataDir.empty()) {
                std::cerr << "brimvale-tool: --data-dir needs a directory, not an empty name\n";
                return 2;
            }
            continue;
        }
        break;
    }
    if (i >= argc) {
        PrintUsage(std::cerr);
        return 2;
    }
    // Commands of two words ("feed check") are looked up before those of one.
    const ToolCommand* command = i + 1 < argc ? ToolCommand::Find(std::string(argv[i]) + " " + argv[i + 1]) : nullptr;
    if (command)
        ++i;
    else
        command = ToolCommand::Find(argv[i]);
    if (!command) {
        std::cerr << "brimvale-tool: unknown command '" << argv[i] << "'\n";
        PrintUsage(std::cerr);
        return 2;
    }
    ToolInvocation inv{options, std::vector<std::string>(argv + i + 1, argv + argc), std::cout, std::cerr};
    try {
        return command->handler(inv);
    } catch (const std::exception& e) {  // no home for the data directory, and the like
        std::cerr << "brimvale-tool: " << e.what() << "\n";
        return 1;
    }
}

#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Options shared by every subcommand of the tool, parsed before the subcommand name.
struct ToolOptions {
    std::string dataDir;  // empty: the game's default data directory
};

struct ToolInvocation {
    const ToolOptions& options;
    std::vector<std::string> args;  // the words after the subcommand name
    std::ostream& out;
    std::ostream& err;
};

// Each subcommand file registers itself with a static ToolCommand, so adding one is a new
// file in apps/tool/ and nothing else. A name may be two words ("feed check"), for families of
// commands.
class ToolCommand {
public:
    using Handler = std::function<int(ToolInvocation&)>;
    ToolCommand(std::string name, std::string usage, Handler handler);

    static const std::vector<const ToolCommand*>& All();
    static const ToolCommand* Find(const std::string& name);

    const std::string name;
    const std::string usage;
    const Handler handler;
};

// protect | unprotect: make and check the protected strings that the scenes and the house-ad
// feed carry (encrypted ad-unit ids, the feed address, promoted app ids).
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "ToolCommand.h"
#include "core/SMID.h"
#include "platform/app/Config.h"
#include "platform/app/DataDirectory.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/SealedText.h"

namespace {

constexpr const char* kPassPhraseSetting = "protected_strings.pass_phrase";

struct Arguments {
    std::optional<std::string> passPhrase;
    std::string text;
};

std::optional<Arguments> Parse(const std::string& command, const std::vector<std::string>& args, std::ostream& err) {
    Arguments parsed;
    std::optional<std::string> text;
    bool optionsDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!optionsDone && a == "--") {
            optionsDone = true;
        } else if (!optionsDone && a == "--pass-phrase") {
            if (i + 1 >= args.size()) {
                err << "brimvale-tool: " << command << ": --pass-phrase needs a value\n";
                return std::nullopt;
            }
            parsed.passPhrase = args[++i];
        } else if (!text) {
            text = a;
        } else {
            err << "brimvale-tool: " << command << ": give exactly one TEXT (quote it if it has spaces)\n";
            return std::nullopt;
        }
    }
    if (!text) {
        err << "usage: brimvale-tool [--data-dir DIR] " << command << " [--pass-phrase P] TEXT\n";
        return std::nullopt;
    }
    parsed.text = *text;
    return parsed;
}

// The pass phrase comes from the settings (with the player's data directory) unless given;
// a given one is installed as the setting so the game's own code path is the one that runs.
void UsePassPhrase(const ToolInvocation& inv, const Arguments& args) {
    app::Config::Load(app::DataDirectory::Resolve(inv.options.dataDir));
    if (args.passPhrase) app::Config::Set(kPassPhraseSetting, *args.passPhrase);
}

int Protect(ToolInvocation& inv) {
    const auto args = Parse("protect", inv.args, inv.err);
    if (!args) return 2;
    UsePassPhrase(inv, *args);
    try {
        inv.out << crypto::SealedText::Seal(args->text, app::Config::Get(kPassPhraseSetting)) << "\n";
    } catch (const crypto::CryptoError& e) {
        inv.err << "brimvale-tool: protect: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Unprotect(ToolInvocation& inv) {
    const auto args = Parse("unprotect", inv.args, inv.err);
    if (!args) return 2;
    UsePassPhrase(inv, *args);
    try {
        inv.out << SMID::DX(args->text) << "\n";
    } catch (const crypto::CryptoError& e) {
        inv.err << "brimvale-tool: unprotect: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

const ToolCommand protectCommand("protect", "protect [--pass-phrase P] TEXT     print a new protected record of TEXT",
                                 Protect);
const ToolCommand unprotectCommand("unprotect",
                                   "unprotect [--pass-phrase P] TEXT   print the id the game uses for TEXT", Unprotect);

}  // namespace

// feed protect: the protected form the house-ad feed carries (its own address in the settings,
// the promoted apps' ids in the feed): a new record of TEXT, scrambled as the feed writes it.
#include <iostream>

#include "ToolCommand.h"
#include "houseads/HouseAdFeedWriter.h"
#include "houseads/NewCrypt.h"
#include "platform/app/Config.h"
#include "platform/app/DataDirectory.h"
#include "platform/crypto/CryptoError.h"

namespace {

int FeedProtect(ToolInvocation& inv) {
    if (inv.args.size() != 1) {
        inv.err << "usage: brimvale-tool [--data-dir DIR] feed protect TEXT\n";
        return 2;
    }
    app::Config::Load(app::DataDirectory::Resolve(inv.options.dataDir));
    try {
        inv.out << HouseAdFeedWriter::Protect(inv.args[0], NewCrypt::myepcode()) << "\n";
    } catch (const crypto::CryptoError& e) {
        inv.err << "brimvale-tool: feed protect: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

const ToolCommand feedProtectCommand(
    "feed protect", "feed protect TEXT                  print TEXT in the house-ad feed's protected form", FeedProtect);

}  // namespace

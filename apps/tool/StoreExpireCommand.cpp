// store expire: ends the VIP subscription now, so the game withdraws the pass at its next start.
#include <chrono>
#include <iostream>

#include "StoreSubcommand.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/StoreAccount.h"
#include "platform/iap/StoreCheckout.h"

namespace {

// Moves the expiry of the VIP subscription to a moment just past through the store checkout, with
// the development signer, and turns a refusal or an exception into exit status 1.
constexpr const char* kVip = "com.brimvale.vipdriver";

int Expire(ToolInvocation& inv) {
    if (!inv.args.empty()) return StoreSubcommand::Usage(inv.err);
    auto account = StoreSubcommand::OpenAccount(inv);
    if (!account) return 1;
    try {
        // One second back, so that a strict comparison with the current time, such as the one in
        // "store list", already counts the subscription as expired.
        const auto ended = std::chrono::system_clock::now() - std::chrono::seconds(1);
        if (!iap::StoreCheckout::SetExpiry(*account, iap::ReceiptSigner::Development(), kVip, ended)) {
            inv.err << "brimvale-tool: store expire: refused: the account has no " << kVip << " subscription\n";
            return 1;
        }
    } catch (const std::exception& e) {
        inv.err << "brimvale-tool: store expire: " << e.what() << "\n";
        return 1;
    }
    inv.out << kVip << " expired\n";
    return 0;
}

const StoreSubcommand kExpire("expire", "expire", Expire);

}  // namespace

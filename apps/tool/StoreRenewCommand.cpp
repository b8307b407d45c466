// store renew DAYS: the VIP subscription runs for DAYS more days from now.
#include <charconv>
#include <chrono>
#include <iostream>

#include "StoreSubcommand.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/StoreAccount.h"
#include "platform/iap/StoreCheckout.h"

namespace {

// Checks DAYS before the account is opened, then sets the VIP subscription's expiry counted from
// the current time, so days left on the old expiry are not added. Bad arguments end with status 2,
// a refusal or failure at the store with 1.
constexpr const char* kVip = "com.brimvale.vipdriver";

int Renew(ToolInvocation& inv) {
    if (inv.args.size() != 1) return StoreSubcommand::Usage(inv.err);
    const std::string& text = inv.args[0];
    int days = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), days);
    // from_chars stops at the first character it cannot use: "30d" gives 30 with end at the "d",
    // which the end check refuses. Empty or overflowing text sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || days < 1 || days > 3660) {
        inv.err << "brimvale-tool: store renew: '" << text << "' is not a number of days from 1 to 3660\n";
        return 2;
    }
    auto account = StoreSubcommand::OpenAccount(inv);
    if (!account) return 1;
    try {
        const auto until = std::chrono::system_clock::now() + std::chrono::hours(24) * days;
        if (!iap::StoreCheckout::SetExpiry(*account, iap::ReceiptSigner::Development(), kVip, until)) {
            inv.err << "brimvale-tool: store renew: refused: the account has no " << kVip
                    << " subscription (buy it first)\n";
            return 1;
        }
    } catch (const std::exception& e) {
        inv.err << "brimvale-tool: store renew: " << e.what() << "\n";
        return 1;
    }
    inv.out << kVip << " renewed for " << days << " days\n";
    return 0;
}

const StoreSubcommand kRenew("renew", "renew DAYS", Renew);

}  // namespace

// store buy PRODUCT_ID: a purchase as the player would make it; a running game takes it up at
// once, else the game does at its next start.
#include <chrono>
#include <iostream>

#include "StoreSubcommand.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/StoreAccount.h"
#include "platform/iap/StoreCheckout.h"

namespace {

int Buy(ToolInvocation& inv) {
    if (inv.args.size() != 1) return StoreSubcommand::Usage(inv.err);
    auto account = StoreSubcommand::OpenAccount(inv);
    const iap::ProductDefinition* product = account ? StoreSubcommand::Product(inv, inv.args[0]) : nullptr;
    if (!product) return 1;
    try {
        auto outcome = iap::StoreCheckout::Buy(*account, iap::ReceiptSigner::Development(), *product,
                                               std::chrono::system_clock::now());
        if (!outcome.receipt) {
            inv.err << "brimvale-tool: store buy: refused: " << iap::Name(outcome.reason)
                    << (outcome.reason == iap::PurchaseFailureReason::DuplicateTransaction ? " (already owned)" : "")
                    << "\n";
            return 1;
        }
        inv.out << "bought " << product->id << ", transaction " << outcome.receipt->transactionId
                << " (unconfirmed until the game takes it up)\n";
    } catch (const std::exception& e) {
        inv.err << "brimvale-tool: store buy: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

const StoreSubcommand kBuy("buy", "buy PRODUCT_ID", Buy);

}  // namespace

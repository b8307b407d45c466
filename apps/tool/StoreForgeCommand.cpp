// store forge PRODUCT_ID: an unconfirmed purchase record signed with a key the store does not
// have, for trying by hand that the game refuses it and grants nothing.
#include <chrono>
#include <iostream>

#include "StoreSubcommand.h"
#include "platform/iap/ProductCatalog.h"
#include "platform/iap/ReceiptSigner.h"
#include "platform/iap/StoreAccount.h"
#include "platform/iap/StoreCheckout.h"

namespace {

int Forge(ToolInvocation& inv) {
    if (inv.args.size() != 1) return StoreSubcommand::Usage(inv.err);
    const std::string& id = inv.args[0];
    if (!iap::ProductCatalog::IsValidId(id)) {
        inv.err << "brimvale-tool: store forge: '" << id << "' is not a product id (letters, digits, '.', '_', '-')\n";
        return 2;
    }
    auto account = StoreSubcommand::OpenAccount(inv);
    if (!account) return 1;
    try {
        iap::Receipt receipt;
        receipt.productId = id;
        receipt.transactionId = iap::StoreCheckout::NewTransactionId();
        receipt.purchasedMs = iap::StoreCheckout::Millis(std::chrono::system_clock::now());
        iap::ReceiptSigner::Generate().Sign(receipt);
        account->AddPending(id, receipt.transactionId, receipt.Encode());
        inv.out << "forged " << id << ", transaction " << receipt.transactionId << " (signed with a stranger's key)\n";
    } catch (const std::exception& e) {
        inv.err << "brimvale-tool: store forge: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

const StoreSubcommand kForge("forge", "forge PRODUCT_ID", Forge);

}  // namespace

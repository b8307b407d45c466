// store list: the catalogue, what the account owns, the subscriptions and the unconfirmed purchases.
#include <chrono>
#include <ctime>
#include <iostream>

#include "StoreSubcommand.h"
#include "platform/iap/ProductCatalog.h"
#include "platform/iap/StoreAccount.h"
#include "platform/iap/StoreCheckout.h"

namespace {

// Prints the simulated store's state as tab-separated rows under four headings. Each section is
// written as soon as it is read, so an exception midway leaves the earlier ones on the output and
// ends the command with status 1. Product types and expiry times pass through the two small
// formatters first.
const char* TypeName(iap::ProductType type) {
    switch (type) {
        case iap::ProductType::Consumable: return "consumable";
        case iap::ProductType::NonConsumable: return "non-consumable";
        case iap::ProductType::Subscription: return "subscription";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

std::string Utc(std::int64_t ms) {
    // time_t counts whole seconds here, so 1500 ms becomes 1 and the fraction is dropped.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    // The formatted text takes 23 characters for a four-digit year, plus the terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return text;
}

int List(ToolInvocation& inv) {
    if (!inv.args.empty()) return StoreSubcommand::Usage(inv.err);
    auto account = StoreSubcommand::OpenAccount(inv);
    if (!account) return 1;
    try {
        inv.out << "catalogue:\n";
        for (const auto& p : StoreSubcommand::Catalog().allProducts())
            inv.out << "  " << p.id << "\t" << TypeName(p.type) << "\t" << p.price << "\t" << p.title << "\n";
        inv.out << "owned:\n";
        for (const auto& e : account->Owned()) inv.out << "  " << e.productId << "\t" << e.transactionId << "\n";
        inv.out << "subscriptions:\n";
        // Read once before the loop, so every row is judged against the same instant; an expiry
        // equal to it counts as expired.
        const std::int64_t now = iap::StoreCheckout::Millis(std::chrono::system_clock::now());
        for (const auto& e : account->Subscriptions())
            inv.out << "  " << e.productId << "\t" << (e.expiresMs > now ? "active" : "expired") << "\texpires "
                    << Utc(e.expiresMs) << "\n";
        inv.out << "unconfirmed purchases:\n";
        for (const auto& e : account->Pending()) inv.out << "  " << e.productId << "\t" << e.transactionId << "\n";
    } catch (const std::exception& e) {
        inv.err << "brimvale-tool: store list: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

const StoreSubcommand kList("list", "list", List);

}  // namespace

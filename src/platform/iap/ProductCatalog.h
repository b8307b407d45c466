#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/iap/ProductDefinition.h"

namespace iap {

// The products the designers set up for the store, from a content file:
//     {"products": [{"id": "...", "type": "consumable" | "non_consumable" | "subscription",
//                    "period_days": 30 (subscriptions only), "title": "...", "price": "...",
//                    "store_specific_id": "..." (optional)}, ...]}
// A bad entry rejects the whole file with its place named: a store that sold only part of the
// catalogue would leave some buttons silently dead.
class ProductCatalog {
public:
    static std::filesystem::path DefaultFile();  // assets/content/products.json
    static ProductCatalog LoadDefault();
    static ProductCatalog Load(const std::filesystem::path& file);
    static ProductCatalog Parse(std::string_view text, const std::string& fileName);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<ProductDefinition>& allProducts() const { return products_; }
    const ProductDefinition* Find(std::string_view id) const;

    // Product ids and transaction ids travel in receipts and SQL parameters: letters, digits,
    // '.', '_' and '-', 1 to 128 of them.
    static bool IsValidId(std::string_view id);

private:
    std::vector<ProductDefinition> products_;
    std::string error_;
};

}  // namespace iap

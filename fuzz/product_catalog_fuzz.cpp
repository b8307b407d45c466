// The store's product catalogue (content/products.json): every product or none, ids unique.
#include <set>

#include "FuzzSupport.h"
#include "platform/iap/ProductCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto catalog = iap::ProductCatalog::Parse(fuzz::Text(data, size), "products.json");
    fuzz::Check(catalog.ok() || (catalog.allProducts().empty() && !catalog.error().empty()));
    std::set<std::string> ids;
    for (const auto& product : catalog.allProducts()) fuzz::Check(ids.insert(product.id).second);
    return 0;
}

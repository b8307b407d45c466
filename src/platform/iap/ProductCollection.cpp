/*
 * Finds a product by exact id and returns a modifiable pointer into the collection.
 */
#include "platform/iap/ProductCollection.h"

namespace iap {

Product* ProductCollection::WithID(std::string_view id) {
    for (auto& product : products_)
        if (product.definition.id == id) return &product;
    return nullptr;
}

}  // namespace iap

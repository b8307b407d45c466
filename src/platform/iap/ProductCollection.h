#pragma once
#include <string_view>
#include <vector>

#include "platform/iap/Product.h"

namespace iap {

// The products of an initialised store, in catalogue order. Main thread only.
class ProductCollection {
public:
    ProductCollection() = default;
    explicit ProductCollection(std::vector<Product> products) : products_(std::move(products)) {}

    // nullptr when the store sells nothing under the id.
    Product* WithID(std::string_view id);
    const std::vector<Product>& all() const { return products_; }

private:
    std::vector<Product> products_;
};

}  // namespace iap

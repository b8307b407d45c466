#pragma once
#include <string>
#include <vector>

#include "platform/iap/ProductDefinition.h"

namespace iap {

// The products the game asks the store for, added one by one from the catalogue.
class ConfigurationBuilder {
public:
    static ConfigurationBuilder Instance() { return {}; }  // of the platform's standard store module

    ConfigurationBuilder& AddProduct(ProductDefinition product) {
        products.push_back(std::move(product));
        return *this;
    }

    std::vector<ProductDefinition> products;
};

}  // namespace iap

#pragma once
#include <string>

#include "platform/iap/ProductType.h"

namespace iap {

// One entry of the product catalogue: what the store sells under an id.
struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;  // the id in the store's own records; the id unless the catalogue says otherwise
    ProductType type = ProductType::Consumable;
    int subscriptionDays = 0;  // the period a subscription purchase lasts
    std::string title;
    std::string price;  // as the store shows it, e.g. "$0.99"
};

}  // namespace iap

#pragma once
#include <string>

#include "platform/iap/ProductDefinition.h"

namespace iap {

// A product as the store knows it for this player: its definition, whether it can be bought
// now and, once bought (or owned from before), the store's signed receipt of the purchase.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = true;
    bool hasReceipt = false;
    std::string receipt;        // Receipt::Encode text, as the store signed it
    std::string transactionID;  // of the purchase the receipt records
};

}  // namespace iap

/*
 * Lists why starting the store can fail and gives each reason's spelling as text.
 */
#pragma once

namespace iap {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

inline const char* Name(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value cast from outside the named reasons.
    return "Unknown";
}

}  // namespace iap

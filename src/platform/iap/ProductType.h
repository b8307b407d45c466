#pragma once

namespace iap {

// Consumables can be bought again and again (coin packs); a non-consumable is owned once and
// for good (ad removal); a subscription is owned until its period runs out.
enum class ProductType { Consumable, NonConsumable, Subscription };

}  // namespace iap

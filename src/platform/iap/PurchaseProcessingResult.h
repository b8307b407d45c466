#pragma once

namespace iap {

// The game's answer to a purchase to process. Complete: the store may forget the purchase.
// Pending: the game could not take it up yet; the store delivers it again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

}  // namespace iap

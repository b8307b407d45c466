#pragma once

namespace iap {

// The store's three-valued answer about a subscription: True, False, or Unsupported when it
// cannot tell (no receipt to judge by).
enum class Result { True = 0, False = 1, Unsupported = 2 };

}  // namespace iap

#pragma once
// The desktop store's binding; there is no store to reach.
#include <string>

class QLMacBinding {
public:
    static void ShowAlert(const std::string& /*title*/, const std::string& /*message*/) {}
    static void RequestInAppPurchase(const std::string& /*productId*/) {}
    static void RequestRestorePurchases() {}
    static void RequestTestPurchase() {}
    static void FlushPurchases() {}
};

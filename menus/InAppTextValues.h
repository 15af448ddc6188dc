/*
 * Holds message strings as compile-time constants; nothing here fills the {0} slots, so the caller
 * must.
 */
#pragma once
// Fixed texts of the in-app purchases' messages; {0} is the item.
class InAppTextValues {
public:
    static constexpr const char* InAppPurchases = "In App Purchases";
    // For an item called "Hat" the finished text is "Purchase Of Hat Was Successful".
    static constexpr const char* PurchaseOf_WasSuccessful = "Purchase Of {0} Was Successful";
    static constexpr const char* PurchaseAlreadyOwnedWouldYouLikeToRestore =
        "Purchase Already Owned Would You Like To Restore?";
    static constexpr const char* PurhcaseOf_WasUnsuccessful = "Purchase Of {0} Was Unsuccessful";
    static constexpr const char* PurchaseAlreadyOwned = "Purchase Already Owned";
};

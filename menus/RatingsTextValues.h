#pragma once
// Fixed texts of the rating prompt's messages.
class RatingsTextValues {
public:
    static constexpr const char* RateThisApp = "Rate This App";
    static constexpr const char* AreYouEnjoyingThisApp = "Are You Enjoying This App?";
    static constexpr const char* WouldYouLikeToRateThisApp = "Would You Like To Rate This App?";
};

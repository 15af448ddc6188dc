/*
 * Describes one token kind to the shared token base: its type, its limit of 250 and its two keys.
 */
#pragma once
#include "progression/Tokens.h"

class BubblesBikeToken final : public PublishedToken<BubblesBikeToken> {
public:
    static constexpr int32_t kMaxTokens = 250;
    /* Both names differ from those of BubblesToken, so the two kinds share no key. */
    static constexpr const char* kAmountKey = "BubblesBikeTokens";
    static constexpr const char* kCanReceiveKey = "BubblesBikeTokensCanReceive";

    TokenType Token() const override { return TokenType::BUBBLES_BIKE; }
    int32_t MaxTokens() const override { return kMaxTokens; }
    std::string TokenCanReceive() const override { return kCanReceiveKey; }
    std::string TokenAmount() const override { return kAmountKey; }
    void MaxedOut() override;
};

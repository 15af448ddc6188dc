/*
 * Describes one token kind to the shared token base: its type, its limit of 500 and its two keys.
 */
#pragma once
#include "progression/Tokens.h"

class BubblesToken final : public PublishedToken<BubblesToken> {
public:
    static constexpr int32_t kMaxTokens = 500;
    /* Both names differ from those of BubblesBikeToken, so the two kinds share no key. */
    static constexpr const char* kAmountKey = "BubblesTokens";
    static constexpr const char* kCanReceiveKey = "BubblesTokensCanReceive";

    TokenType Token() const override { return TokenType::BUBBLES; }
    int32_t MaxTokens() const override { return kMaxTokens; }
    std::string TokenCanReceive() const override { return kCanReceiveKey; }
    std::string TokenAmount() const override { return kAmountKey; }
    void MaxedOut() override;
};

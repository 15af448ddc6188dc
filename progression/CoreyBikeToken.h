/*
 * Describes one token kind to the shared token base: its type, its limit of 100 and its two keys.
 */
#pragma once
#include "progression/Tokens.h"

class CoreyBikeToken final : public PublishedToken<CoreyBikeToken> {
public:
    static constexpr int32_t kMaxTokens = 100;
    /* Both names differ from those of CoreyToken, so the two kinds share no key. */
    static constexpr const char* kAmountKey = "CoreyBikeTokens";
    static constexpr const char* kCanReceiveKey = "CoreyBikeTokensCanReceive";

    TokenType Token() const override { return TokenType::COREY_BIKE; }
    int32_t MaxTokens() const override { return kMaxTokens; }
    std::string TokenCanReceive() const override { return kCanReceiveKey; }
    std::string TokenAmount() const override { return kAmountKey; }
    void MaxedOut() override;
};

/*
 * Describes one token kind to the shared token base: its type, its limit of 2 and its two keys.
 */
#pragma once
#include "progression/Tokens.h"

class CoreyToken final : public PublishedToken<CoreyToken> {
public:
    static constexpr int32_t kMaxTokens = 2;
    /* Both names differ from those of CoreyBikeToken, so the two kinds share no key. */
    static constexpr const char* kAmountKey = "CoreyTokens";
    static constexpr const char* kCanReceiveKey = "CoreyTokensCanReceive";

    TokenType Token() const override { return TokenType::COREY; }
    int32_t MaxTokens() const override { return kMaxTokens; }
    std::string TokenCanReceive() const override { return kCanReceiveKey; }
    std::string TokenAmount() const override { return kAmountKey; }
    void MaxedOut() override;
};

/*
 * Supplies the token base with this token's type, its limit of 50 and its two key strings,
 * separate from the bike token's, so the two are counted apart.
 */
#pragma once
#include "progression/Tokens.h"

class EricaToken final : public PublishedToken<EricaToken> {
public:
    static constexpr int32_t kMaxTokens = 50;
    static constexpr const char* kAmountKey = "EricaTokens";
    static constexpr const char* kCanReceiveKey = "EricaTokensCanReceive";

    TokenType Token() const override { return TokenType::ERICA; }
    int32_t MaxTokens() const override { return kMaxTokens; }
    std::string TokenCanReceive() const override { return kCanReceiveKey; }
    std::string TokenAmount() const override { return kAmountKey; }
    void MaxedOut() override;
};

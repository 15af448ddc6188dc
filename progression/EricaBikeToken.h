/*
 * Supplies the token base with this token's type, its limit of 25 and its two key strings; the
 * class passes itself as template argument, giving the base its concrete type.
 */
#pragma once
#include "progression/Tokens.h"

class EricaBikeToken final : public PublishedToken<EricaBikeToken> {
public:
    static constexpr int32_t kMaxTokens = 25;
    static constexpr const char* kAmountKey = "EricaBikeTokens";
    static constexpr const char* kCanReceiveKey = "EricaBikeTokensCanReceive";

    TokenType Token() const override { return TokenType::ERICA_BIKE; }
    int32_t MaxTokens() const override { return kMaxTokens; }
    std::string TokenCanReceive() const override { return kCanReceiveKey; }
    std::string TokenAmount() const override { return kAmountKey; }
    void MaxedOut() override;
};

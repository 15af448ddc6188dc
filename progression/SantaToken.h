/*
 * Describes the Santa token through overrides that return its type, its limit of 100 and its two
 * keys; MaxedOut, defined in the source file, stops further receiving.
 */
#pragma once
#include "progression/Tokens.h"

class SantaToken final : public PublishedToken<SantaToken> {
public:
    static constexpr int32_t kMaxTokens = 100;
    static constexpr const char* kAmountKey = "SantaTokens";
    static constexpr const char* kCanReceiveKey = "SantaTokensCanReceive";

    TokenType Token() const override { return TokenType::SANTA; }
    int32_t MaxTokens() const override { return kMaxTokens; }
    std::string TokenCanReceive() const override { return kCanReceiveKey; }
    std::string TokenAmount() const override { return kAmountKey; }
    void MaxedOut() override;
};

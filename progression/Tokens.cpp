/*
 * Reads and writes one token kind's count and flag through PlayerData under the keys its subclass
 * names, and bounds the count both when reading and when writing.
 */
#include "progression/Tokens.h"

#include "core/PlayerData.h"
#include "engine/scene/Log.h"

#include <algorithm>

bool Tokens::CanReceive() const {
    return PlayerData::GetBoolSecure(TokenCanReceive(), true);
}

void Tokens::SetCanReceive(bool canReceive) {
    PlayerData::SetBoolSecure(TokenCanReceive(), canReceive);
}

int32_t Tokens::CurrentTokens() const {
    const int32_t count = PlayerData::GetIntSecure(TokenAmount());
    return count >= 0 && count <= MaxTokens() ? count : 0;
}

void Tokens::SetCurrentTokens(int32_t count) {
    m_CurrentTokens = std::clamp(count, 0, MaxTokens());
    PlayerData::SetIntSecure(TokenAmount(), m_CurrentTokens);
    // The requested count is tested, so every write at or above the maximum calls MaxedOut again.
    if (count >= MaxTokens()) {
        MaxedOut();
    }
}

void Tokens::MaxedOut() {
    engine::Log::Info("Not Implemented Maxed Out");
}

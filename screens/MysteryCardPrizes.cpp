// What a turned mystery card pays and shows: the prize's picture, its count on the card and its
// line under the cards.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "screens/MenuMysteryCard.h"

#include <algorithm>

namespace {

using P = CardRewards::RewardType;

// Names the balance a prize goes to. Pay maps every value but Token to a GameData figure and its
// PlayerData counterpart.
enum class Stock { Coins, Gems, SuperBoost, DeathRocket, Helmet, Token };
// Used as an index into MysteryCard::Pictures(), so the order must match that array's first eight
// entries: Coins1 is 0, Helmet 4 and Gems 7. Moving a value here without moving the sprite there
// shows the wrong picture.
enum class Picture { Coins1, Coins2, Coins3, Coins4, Helmet, BonusBlast, Helicopter, Gems };

struct Presentation {
    P prize;
    Stock stock;
    int32_t amount;
    Picture picture;
    const char* count;
    const char* line;
};

// A reward with no row here is treated as a token by SetSpriteAndTextForReward. The declared size
// must equal the number of rows, since a larger one would leave zeroed rows with null texts. The
// amount is what gets paid; the two texts are separate and must be kept in step with it by hand.
constexpr std::array<Presentation, 23> kPrizes{{
    {P::coins250k, Stock::Coins, 250000, Picture::Coins4, "x250k ", "250,000 COINS!"},
    {P::coins10k, Stock::Coins, 10000, Picture::Coins3, "x10k ", "10,000 COINS!"},
    {P::coins5k, Stock::Coins, 5000, Picture::Coins2, "x5k ", "5,000 COINS!"},
    {P::coins2k, Stock::Coins, 2000, Picture::Coins1, "x2k ", "2,000 COINS!"},
    {P::coins1k, Stock::Coins, 1000, Picture::Coins1, "x1k ", "1,000 COINS!"},
    {P::coins500, Stock::Coins, 500, Picture::Coins1, "x500 ", "500 COINS!"},
    {P::coins400, Stock::Coins, 400, Picture::Coins1, "x400 ", "400 COINS!"},
    {P::coins300, Stock::Coins, 300, Picture::Coins1, "x300 ", "300 COINS!"},
    {P::coins200, Stock::Coins, 200, Picture::Coins1, "x200 ", "200 COINS!"},
    {P::gems5, Stock::Gems, 5, Picture::Gems, "x5 ", "5 GEMS!"},
    {P::gems2, Stock::Gems, 2, Picture::Gems, "x2 ", "2 GEMS!"},
    {P::gems1, Stock::Gems, 1, Picture::Gems, "x1 ", "1 GEM!"},
    {P::headStart5, Stock::SuperBoost, 5, Picture::Helicopter, "x5 ", "5 SUPER BOOSTS!"},
    {P::headStart3, Stock::SuperBoost, 3, Picture::Helicopter, "x3 ", "3 SUPER BOOSTS!"},
    {P::headStart1, Stock::SuperBoost, 1, Picture::Helicopter, "x1 ", "1 SUPER BOOST!"},
    {P::bonusBlast5, Stock::DeathRocket, 5, Picture::BonusBlast, "x5 ", "5 BONUS BLASTS!"},
    {P::bonusBlast3, Stock::DeathRocket, 3, Picture::BonusBlast, "x3 ", "3 BONUS BLASTS!"},
    {P::bonusBlast1, Stock::DeathRocket, 1, Picture::BonusBlast, "x1 ", "1 BONUS BLAST!"},
    {P::helmets10, Stock::Helmet, 10, Picture::Helmet, "x10 ", "10 HELMETS!"},
    {P::helmets5, Stock::Helmet, 5, Picture::Helmet, "x5 ", "5 HELMETS!"},
    {P::helmets3, Stock::Helmet, 3, Picture::Helmet, "x3 ", "3 HELMETS!"},
    {P::helmets2, Stock::Helmet, 2, Picture::Helmet, "x2 ", "2 HELMETS!"},
    {P::helmets1, Stock::Helmet, 1, Picture::Helmet, "x1 ", "1 HELMET!"},
}};

struct TokenPrize {
    Tokens::TokenType type;
    const char* line;
    // Its place among the card's pictures.
    size_t picture;
};

// The picture numbers carry on after Picture::Gems, from 8 to 13, and follow the order of
// Pictures(), where Bubbles comes before Erica.
constexpr std::array<TokenPrize, 6> kTokenLines{{
    {Tokens::TokenType::ERICA, "1 ERICA TOKEN!", 9},
    {Tokens::TokenType::BUBBLES, "1 BUBBLES TOKEN!", 8},
    {Tokens::TokenType::COREY, "1 COREY TOKEN!", 10},
    {Tokens::TokenType::ERICA_BIKE, "1 DIVA TOKEN!", 12},
    {Tokens::TokenType::BUBBLES_BIKE, "1 CHIMPIZZA TOKEN!", 11},
    {Tokens::TokenType::COREY_BIKE, "1 GREYSKULL TOKEN!", 13},
}};

// Raises the GameData balance first, then copies the value read back from it into PlayerData, so
// both hold the same figure. Saving is left to the caller, which does it once after the whole
// reward is settled.
void Pay(Stock stock, int32_t amount) {
    switch (stock) {
    case Stock::Coins:
        GameData::SetCoinsToSpend(QLUtility::SaturatingAdd(GameData::CoinsToSpend(), amount));
        PlayerData::SetCoins(GameData::CoinsToSpend());
        break;
    case Stock::Gems:
        GameData::GemsToSpend = QLUtility::SaturatingAdd(GameData::GemsToSpend, amount);
        PlayerData::SetGems(GameData::GemsToSpend);
        break;
    case Stock::SuperBoost:
        GameData::SetSuperBoostQuantity(
            QLUtility::SaturatingAdd(GameData::SuperBoostQuantity(), amount));
        PlayerData::SetSuperBoost(GameData::SuperBoostQuantity());
        break;
    case Stock::DeathRocket:
        GameData::SetDeathRocketQuantity(
            QLUtility::SaturatingAdd(GameData::DeathRocketQuantity(), amount));
        PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
        break;
    case Stock::Helmet:
        GameData::SetHelmetQuantity(QLUtility::SaturatingAdd(GameData::HelmetQuantity(), amount));
        PlayerData::SetHelmet(GameData::HelmetQuantity());
        break;
    // A token's count lives on its Tokens object and is raised in GetTokenType, so no balance
    // changes here.
    case Stock::Token:
        break;
    }
}

void SetText(engine::TextMesh* text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void Reveal(engine::SceneObject* picture) {
    if (picture) {
        picture->SetActive(true);
    }
}

} // namespace

// Gives longer counts a smaller size, trailing space included: "x5 " has 3 characters and gets
// 0.07, "x10 " has 4 and gets 0.06, "x250k " has 6 and gets 0.04.
float MenuMysteryCard::AmountScale(const std::string& amount) {
    constexpr size_t kShort = 4;
    if (amount.size() < kShort) {
        return 0.07f;
    }
    return amount.size() == kShort ? 0.06f : 0.04f;
}

// Lists the sprites in the order that Picture and kTokenLines index. Entries may be null, so
// callers test each before use.
std::array<engine::SceneObject*, 14> MenuMysteryCard::MysteryCard::Pictures() const {
    return {CoinsSprite1.Get(),     CoinsSprite2.Get(),   CoinsSprite3.Get(),
            CoinsSprite4.Get(),     HelmetSprite.Get(),   BonusBlastSprite.Get(),
            HelicopterSprite.Get(), GemsSprite.Get(),     BubblesSprite.Get(),
            EricaSprite.Get(),      CoreySprite.Get(),    BubblesBikeSprite.Get(),
            EricaBikeSprite.Get(),  CoreyBikeSprite.Get()};
}

// Shows and pays in one step, so a second call for the same card pays again. A coins5k reward, for
// example, reveals CoinsSprite2, writes "x5k " and "5,000 COINS!", and adds 5000 coins.
void MenuMysteryCard::MysteryCard::SetSpriteAndTextForReward(CardRewardsManager& manager,
                                                             const CardRewards& cardReward,
                                                             engine::TextMesh* rewardText,
                                                             engine::TextMesh* rewardBackText) {
    // All pictures go off first, because Reveal only switches on and an earlier reward's picture
    // would stay beside the new one.
    for (engine::SceneObject* picture : Pictures()) {
        if (picture) {
            picture->SetActive(false);
        }
    }
    const auto* prize = std::find_if(kPrizes.begin(), kPrizes.end(), [&](const Presentation& p) {
        return p.prize == cardReward.Reward;
    });
    if (prize != kPrizes.end()) {
        Reveal(Pictures()[static_cast<size_t>(prize->picture)]);
        SetText(amount.Get(), prize->count);
        SetText(rewardText, prize->line);
        Pay(prize->stock, prize->amount);
    } else {
        GetTokenType(manager, rewardText);
    }
    // Follows both branches, so that a token's line reaches the back text too.
    if (rewardText) {
        SetText(rewardBackText, rewardText->Text());
    }
    if (engine::TextMesh* count = amount.Get()) {
        count->SetSize(AmountScale(count->Text()));
    }
    PlayerData::SaveAll();
}

// Does more than find a type: it pays one token of the manager's random pick, which must point to
// a token. A type without a row in kTokenLines is still paid, but its line and picture are not
// set.
void MenuMysteryCard::MysteryCard::GetTokenType(CardRewardsManager& manager,
                                                engine::TextMesh* rewardText) {
    Tokens& token = *manager.GetRandomTokenReward().token;
    token.SetCurrentTokens(token.CurrentTokens() + 1);
    SetText(amount.Get(), "x1 ");
    const Tokens::TokenType type = token.Token();
    const auto* line = std::find_if(kTokenLines.begin(), kTokenLines.end(),
                                    [type](const TokenPrize& t) { return t.type == type; });
    if (line != kTokenLines.end()) {
        SetText(rewardText, line->line);
        Reveal(Pictures()[line->picture]);
    }
    // Asked after the count went up, so the token just paid is included.
    if (!token.CanReceive()) {
        UnlockedCharacter = true;
        UnlockedCharacterType = type;
    }
}

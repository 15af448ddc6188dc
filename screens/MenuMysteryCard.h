#pragma once
// The payout of a mystery card: three face-down cards are dealt one after another, the player
// turns one, which draws a prize, pays it at once and shows it; a tap then leaves, or opens the
// character-unlock card when a token collection was completed.
//
//     NMenuManager::Manager->DisplayMenuMysteryCard();
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"
#include "progression/CardRewards.h"
#include "progression/CardRewardsManager.h"
#include "progression/Tokens.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class MenuMysteryCard : public IMenu {
public:
    static constexpr float DealGap = 0.3f;
    static constexpr float CardSeconds = 0.3f;
    static constexpr float ContinueDelay = 1;
    static constexpr float LeaveSeconds = 0.3f;
    static constexpr float SpinDegreesPerSecond = 30;

    class MysteryCard {
    public:
        // The card that the animations move; under it the back and the face.
        engine::Ref<engine::SceneObject> Card, Back, Face;
        engine::Ref<engine::SceneObject> CoinsSprite1, CoinsSprite2, CoinsSprite3, CoinsSprite4,
            HelmetSprite, BonusBlastSprite, HelicopterSprite, GemsSprite, BubblesSprite,
            EricaSprite, CoreySprite, BubblesBikeSprite, EricaBikeSprite, CoreyBikeSprite;
        engine::Ref<engine::TextMesh> amount;

        // Pays the prize and shows it on the card; the prize line goes to both texts.
        void SetSpriteAndTextForReward(CardRewardsManager& manager, const CardRewards& cardReward,
                                       engine::TextMesh* rewardText,
                                       engine::TextMesh* rewardBackText);
        // The token prize: one token of the first kind still open, and its text and picture.
        void GetTokenType(CardRewardsManager& manager, engine::TextMesh* rewardText);
        std::array<engine::SceneObject*, 14> Pictures() const;
    };

    std::unique_ptr<CardRewardsManager> cardRewardsManager;
    engine::Ref<engine::SceneObject> Starburst, Holder, ChooseACard, YouWon;
    engine::Ref<engine::Button> TapToContinue, CardButton0, CardButton1, CardButton2;
    std::array<MysteryCard, 3> Cards;
    // The holders that carry each card to its place; the middle one is the centre.
    std::array<engine::Ref<engine::SceneObject>, 3> CardHolders;
    engine::Ref<engine::TextMesh> PrizeText, PrizeTextBack;
    static inline bool UnlockedCharacter = false;
    static inline Tokens::TokenType UnlockedCharacterType = Tokens::TokenType::ERICA;
    engine::Vec3 CenterCardPosition{0};
    engine::Vec3 initialCard0Position{0}, initialCard1Position{0}, initialCard2Position{0};
    bool isAnimating = false;
    bool canClick = false;

    void Show() override;
    void OnBackButtonPressed() override;

    void CardButton1OnClick() { TurnCard(0); }
    void CardButton2OnClick() { TurnCard(1); }
    void CardButton3OnClick() { TurnCard(2); }
    void TapToContinueOnClick() { BackButtonOnClick(); }
    void BackButtonOnClick();

    // The card's count scaled to its length: "x5 " 0.07, "x10 " 0.06, "x500 " 0.04.
    static float AmountScale(const std::string& amount);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetUp();
    void TurnCard(int32_t k);
    void ResetCards();
    engine::Routine Opening();
    engine::Routine OpenAndDeal();
    engine::Routine Deal();
    engine::Routine ShowContinueLater();
    engine::Routine Leave();
    engine::Routine PlayShow(int32_t k);
    engine::Routine PlayRotate(int32_t k);
    engine::Routine PlayHide(int32_t k);

    bool setUp_ = false;
    bool spinning_ = false;
    engine::Vec3 cardScale_{1};
};

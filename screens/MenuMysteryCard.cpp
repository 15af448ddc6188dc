// The mystery card screen's dealing, turning and leaving.
#include "screens/MenuMysteryCard.h"

#include "core/GameAudioController.h"
#include "core/QLUtility.h"
#include "engine/scene/Time.h"
#include "menus/NMenuManager.h"
#include "menus/RefSetters.h"
#include "screens/ScreenKit.h"
#include "services/QLAdMobManager.h"

#include <algorithm>

namespace {

using ref_setters::SetActive;

using engine::Vec3;
// Cards swell to 1.12 times their resting scale: a dealt card then settles back, while the turned
// one stays at this size.
constexpr float kShowPeak = 1.12f;

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe(std::move(handler));
    }
}

void SetScale(const engine::Ref<engine::SceneObject>& object, Vec3 scale) {
    if (engine::SceneObject* o = object.Get()) {
        o->transform().SetLocalScale(scale);
    }
}

// Moves a card's scale from `from` to `to` over the time, on the screens' own clock.
engine::Routine ScaleCard(engine::Ref<engine::SceneObject> card, Vec3 from, Vec3 to,
                          float seconds) {
    // The reference is tested each frame, so the loop ends if the card goes away. The fraction
    // stays below 1 and a zero time skips the loop, hence the exact final scale set afterwards.
    for (float clock = 0; clock < seconds && card; clock += engine::Time::DeltaTime()) {
        card->transform().SetLocalScale(glm::mix(from, to, clock / seconds));
        co_await engine::NextFrame();
    }
    SetScale(card, to);
}

} // namespace

void MenuMysteryCard::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuMysteryCard) {
        manager->MenuMysteryCard = this;
    }
}

void MenuMysteryCard::Start() {
    SetUp();
}

// Runs from both Start and Show, whichever comes first. The flag keeps a click from being
// subscribed twice, and the resting places and scale are read once, before any animation has
// changed them.
void MenuMysteryCard::SetUp() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    Bind(CardButton0, [this] { CardButton1OnClick(); });
    Bind(CardButton1, [this] { CardButton2OnClick(); });
    Bind(CardButton2, [this] { CardButton3OnClick(); });
    Bind(TapToContinue, [this] { TapToContinueOnClick(); });
    const auto home = [](const engine::Ref<engine::SceneObject>& holder) {
        return holder ? holder->transform().LocalPosition() : Vec3(0);
    };
    initialCard0Position = home(CardHolders[0]);
    initialCard1Position = home(CardHolders[1]);
    initialCard2Position = home(CardHolders[2]);
    // The first card's scale stands for all three. It has to be read before Show flattens the
    // cards to (0, 0, 1), or they would be dealt at zero size.
    if (const engine::SceneObject* card = Cards[0].Card.Get()) {
        cardScale_ = card->transform().LocalScale();
    }
    cardRewardsManager = std::make_unique<CardRewardsManager>();
}

// Undoes the slide of a chosen side card to the centre, so the next deal starts from three
// separate places.
void MenuMysteryCard::ResetCards() {
    const std::array<Vec3, 3> homes{initialCard0Position, initialCard1Position,
                                    initialCard2Position};
    for (size_t k = 0; k < Cards.size(); ++k) {
        if (engine::SceneObject* holder = CardHolders[k].Get()) {
            holder->transform().SetLocalPosition(homes[k]);
        }
    }
}

void MenuMysteryCard::Show() {
    SetUp();
    IMenu::Show();
    if (engine::Button* tap = TapToContinue.Get()) {
        tap->object().SetActive(false);
    }
    // The flag is static and outlives a visit, so one left set would send this visit to the unlock
    // screen.
    UnlockedCharacter = false;
    SetScale(Holder, Vec3(1));
    ResetCards();
    SetActive(ChooseACard, true);
    SetActive(YouWon, false);
    spinning_ = true;
    canClick = false;
    for (MysteryCard& card : Cards) {
        SetActive(card.Back, true);
        SetActive(card.Face, false);
        SetScale(card.Card, Vec3(0, 0, 1));
        SetActive(card.Card, false);
    }
    StartRoutine(OpenAndDeal());
}

engine::Routine MenuMysteryCard::OpenAndDeal() {
    co_await Opening();
    co_await Deal();
}

engine::Routine MenuMysteryCard::Opening() {
    isAnimating = true;
    ResetCards();
    co_await engine::WaitForSeconds(0.05f);
    QLAdMobManager::Banner().Hide();
    co_await engine::WaitForSeconds(0.25f);
    isAnimating = false;
}

// Cards start 0.3 seconds apart, at 0, 0.3 and 0.6, and each takes 0.21 + 0.09 = 0.3 seconds to
// show. Clicks open after the last gap, at about 0.9, when the third card has about settled.
engine::Routine MenuMysteryCard::Deal() {
    co_await engine::NextFrame();
    for (int32_t k = 0; k < 3; ++k) {
        SetActive(Cards[static_cast<size_t>(k)].Card, true);
        StartRoutine(PlayShow(k));
        GameAudioController::PlayCardWhoosh();
        co_await engine::WaitForSeconds(DealGap);
    }
    canClick = true;
}

engine::Routine MenuMysteryCard::PlayShow(int32_t k) {
    const engine::Ref<engine::SceneObject> card = Cards[static_cast<size_t>(k)].Card;
    co_await ScaleCard(card, Vec3(0, 0, 1), cardScale_ * kShowPeak, CardSeconds * 0.7f);
    co_await ScaleCard(card, cardScale_ * kShowPeak, cardScale_, CardSeconds * 0.3f);
}

// The card turns edge-on, shows its face and turns back.
engine::Routine MenuMysteryCard::PlayRotate(int32_t k) {
    MysteryCard& card = Cards[static_cast<size_t>(k)];
    // Width goes to zero, so back and face change places unseen; height grows to the peak in the
    // same half.
    const Vec3 edge(0, cardScale_.y * kShowPeak, cardScale_.z);
    co_await ScaleCard(card.Card, cardScale_, edge, CardSeconds / 2);
    SetActive(card.Back, false);
    SetActive(card.Face, true);
    co_await ScaleCard(card.Card, edge, cardScale_ * kShowPeak, CardSeconds / 2);
}

engine::Routine MenuMysteryCard::PlayHide(int32_t k) {
    const engine::Ref<engine::SceneObject> card = Cards[static_cast<size_t>(k)].Card;
    co_await ScaleCard(card, cardScale_, Vec3(0, 0, 1), CardSeconds);
    SetActive(card, false);
}

void MenuMysteryCard::Update() {
    // Turning begins with the first Show; 30 degrees a second makes a full turn in 12 seconds.
    if (engine::SceneObject* burst = Starburst.Get(); burst && spinning_) {
        const Vec3 turn = burst->transform().LocalEulerAngles();
        burst->transform().SetLocalEulerAngles(
            Vec3(turn.x, turn.y, turn.z + SpinDegreesPerSecond * engine::Time::DeltaTime()));
    }
}

void MenuMysteryCard::TurnCard(int32_t k) {
    if (!canClick || !cardRewardsManager) {
        return;
    }
    // Closed before the draw so that a second click cannot draw and pay another prize; Deal opens
    // it again. The draw does not depend on which card was picked.
    canClick = false;
    const CardRewards& prize = cardRewardsManager->GetRandomCardReward();
    Cards[static_cast<size_t>(k)].SetSpriteAndTextForReward(*cardRewardsManager, prize,
                                                            PrizeText.Get(), PrizeTextBack.Get());
    SetActive(ChooseACard, false);
    SetActive(YouWon, true);
    GameAudioController::PlayCardFlipPop();
    StartRoutine(ShowContinueLater());
    for (int32_t other = 0; other < 3; ++other) {
        StartRoutine(other == k ? PlayRotate(other) : PlayHide(other));
    }
    // The middle holder is already at the centre; a side card slides there while it turns, since
    // the slide moves the holder and the turn scales the card.
    if (k != 1) {
        if (engine::SceneObject* holder = CardHolders[static_cast<size_t>(k)].Get()) {
            QLUtility::TweenPositionEaseInOut(*holder, TweenPosTime, CenterCardPosition);
        }
    }
}

engine::Routine MenuMysteryCard::ShowContinueLater() {
    co_await engine::WaitForSeconds(ContinueDelay);
    // An active button also lets the back key through, so neither way out works before the delay
    // has passed.
    if (engine::Button* tap = TapToContinue.Get()) {
        tap->object().SetActive(true);
    }
}

// The device's back key leaves only once the prize is shown.
void MenuMysteryCard::OnBackButtonPressed() {
    const engine::Button* tap = TapToContinue.Get();
    if (tap && tap->object().ActiveSelf()) {
        BackButtonOnClick();
    }
}

void MenuMysteryCard::BackButtonOnClick() {
    // Leave keeps this flag set while it waits, so a second tap cannot pop another menu.
    if (isAnimating || !IsPanelShowing()) {
        return;
    }
    StartRoutine(Leave());
}

engine::Routine MenuMysteryCard::Leave() {
    isAnimating = true;
    co_await engine::WaitForSeconds(LeaveSeconds);
    isAnimating = false;
    NMenuManager* manager = Manager();
    if (!manager) {
        co_return;
    }
    if (!UnlockedCharacter) {
        manager->PopMenu();
        manager->CheckShop();
        co_return;
    }
    // The unlock screen takes this one's place, and CheckShop is left out on this path. The type
    // is passed on before the flag is cleared.
    manager->PopMenu(false);
    manager->DisplayMenuCardCharacterUnlock(UnlockedCharacterType);
    UnlockedCharacter = false;
}

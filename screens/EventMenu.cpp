// The event screen's showing, its countdown, its tiles and its buttons.
#include "screens/EventMenu.h"

#include "core/PlayerData.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "progression/EventHandler.h"
#include "screens/EventRewardMenu.h"
#include "screens/MenuMain2.h"
#include "screens/RewardUIElement.h"
#include "screens/ScreenKit.h"

#include <algorithm>
#include <fmt/format.h>
#include <ranges>

namespace {

// The angle the dial hand stands at when no time is left; SetDial turns it clockwise from there.
constexpr float kQuarterTurn = 90;
constexpr float kFullTurn = 360;

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

// Subscribes a handler to a button, or does nothing when the reference is empty, so a scene
// without one of the buttons still wakes.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe(std::move(handler));
    }
}

} // namespace

std::string EventMenu::TimeText(int32_t hours, int32_t minutes, int32_t seconds) {
    return MenuMain2::CountdownText(hours, minutes, seconds);
}

void EventMenu::Awake() {
    // The first event screen to wake takes the manager's slot; a later one leaves the slot as it
    // is.
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuEvent) {
        manager->MenuEvent = this;
    }
    ShouldPlayMusic = true;
    Bind(btnHome, [this] { HomeOnClick(); });
    Bind(btnResume, [this] { ResumeOnClick(); });
    Bind(btnShop, [this] { ShopOnClick(); });
}

// The order matters. The event is read first because the title, tokens, dial and tiles take their
// values from it. ShowTokens stores the reached level and FitListToView stores the list's shift,
// and BuildTiles uses both. The banner calls this again when it is tapped away, so old tiles are
// cleared here as well as in Hide.
void EventMenu::Show() {
    currentEvent = EventHandler::GetCurrentEvent();
    DestroyTiles();
    ShowTitle();
    // One reading feeds both the text and the dial, so the two agree when the screen opens.
    const int32_t left = EventHandler::GetEventTimeRemaining();
    SetTime(left);
    ShowTokens();
    SetDial(left);
    FitListToView();
    BuildTiles();
    IMenu::Show();
    // A countdown left from an earlier Show is stopped first; two running together would take two
    // seconds off at each tick.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(UpdateTimerCountdown());
}

void EventMenu::ShowTitle() {
    if (engine::TextMesh* title = eventTitle.Get()) {
        title->SetText(currentEvent ? currentEvent->eventName + " Event" : std::string());
    }
    // Event ids count from 1 and icons from 0, so event 3 lights EventIcon[2]. Without an event
    // the value is -1, which matches no icon and turns them off.
    const int32_t shown = currentEvent ? currentEvent->id - 1 : -1;
    for (size_t i = 0; i < EventIcon.size(); ++i) {
        if (engine::SceneObject* icon = EventIcon[i].Get()) {
            icon->SetActive(static_cast<int32_t>(i) == shown);
        }
    }
}

// Splits the seconds into the three fields that the countdown then lowers: 7265 gives 2 hours with
// 65 left over, which is 1 minute and 5 seconds.
void EventMenu::SetTime(int32_t secondsLeft) {
    hoursRemaining = secondsLeft / 3600;
    const int32_t rest = secondsLeft - hoursRemaining * 3600;
    secondsRemaining = rest % 60;
    minuetsRemaing = rest / 60;
    WriteTime();
}

void EventMenu::WriteTime() {
    if (engine::TextMesh* time = eventTimeRemaining.Get()) {
        time->SetText(TimeText(hoursRemaining, minuetsRemaing, secondsRemaining));
    }
}

// An event that asks for no tokens per rung shows an empty bar and no rung reached.
void EventMenu::ShowTokens() {
    const int32_t perLevel = currentEvent ? currentEvent->tokensPerLevel : 0;
    // Kept in the field because BuildTiles hands the same level to the tiles.
    lastKnowRewardLevel = EventHandler::RewardLevel();
    // Tokens spent on rungs already reached are taken off: 37 tokens at 10 per rung and level 3
    // leave 7, shown as "7/10" with the bar at 0.7.
    const int32_t within =
        perLevel > 0 ? std::max(0, PlayerData::EventCoins()) - lastKnowRewardLevel * perLevel : 0;
    if (engine::TextMesh* tokens = collectedTokens.Get()) {
        tokens->SetText(fmt::format("{0}/{1}", within, std::max(0, perLevel)));
    }
    if (engine::Sprite* bar = progressBar.Get()) {
        const float share =
            perLevel > 0 ? static_cast<float>(within) / static_cast<float>(perLevel) : 0;
        // The layout puts the bar's pivot on its left edge, so scaling x makes it grow to the
        // right. The clamp keeps it inside the trough even when the count passes the rung's price.
        bar->transform().SetLocalScale(engine::Vec3(std::clamp(share, 0.0f, 1.0f), 1, 1));
    }
}

// An event of no hours shows an empty dial.
void EventMenu::SetDial(int32_t secondsLeft) {
    // Widened to 64 bits before the hours become seconds, so that a very long duration can't
    // overflow.
    const int64_t length =
        currentEvent ? int64_t{std::max(0, currentEvent->duration)} * EventHandler::SecondsPerHour
                     : 0;
    const float share =
        length > 0
            ? std::clamp(static_cast<float>(secondsLeft) / static_cast<float>(length), 0.0f, 1.0f)
            : 0;
    // The dial is set when the screen is shown; the countdown routine rewrites the text alone.
    if (engine::Sprite* dial = CountdownTimerSpriteMat.Get()) {
        dial->SetFillAmount(share);
    }
    if (engine::SceneObject* hand = CountdownHand.Get()) {
        // A full share gives -270 degrees, half gives -90, a quarter gives 0 and an ended event
        // gives 90.
        hand->transform().SetLocalEulerAngles(
            engine::Vec3(0, 0, -(share * kFullTurn - kQuarterTurn)));
    }
}

// A view taller than the design gives the list its extra height, so that the list reaches down
// to the buttons; its top stays under the header.
void EventMenu::FitListToView() {
    engine::ScrollArea* list = scrollRect.Get();
    engine::Sprite* card = listCard.Get();
    // The width is the divisor below, so a screen without a size yet leaves the list as it was.
    if (!list || !card || engine::Screen::Width() <= 0) {
        return;
    }
    // The design values are taken once, while the length still holds its -1 marker. Later showings
    // start from them again, so the extra height doesn't add up from one showing to the next.
    if (designListLength_ < 0) {
        designListLength_ = list->size.y;
        designListAt_ = list->transform().LocalPosition();
        designCardAt_ = card->transform().LocalPosition();
    }
    const engine::Vec2 design = engine::UIRoot::kDesignSize;
    // The view's height in design units, with its width matched to the design's. If the design
    // were 1 by 2, a screen of 1000 by 2200 would give 2.2 and so 0.2 extra.
    const float viewHeight = design.x * static_cast<float>(engine::Screen::Height()) /
                             static_cast<float>(engine::Screen::Width());
    const float extra = std::max(0.0f, viewHeight - design.y);
    list->size.y = designListLength_ + extra;
    // The position is the list's middle. Moving it down by half the growth cancels the half that
    // would go upward, so the top edge stays put.
    list->transform().SetLocalPosition(designListAt_ - engine::Vec3(0, extra / 2, 0));
    card->transform().SetLocalPosition(designCardAt_ - engine::Vec3(0, extra / 2, 0));
    const engine::Vec2 cardSize = card->Size();
    card->SetSize({cardSize.x, designListLength_ + ListCardMargin + extra});
    listShift_ = extra / 2;
}

void EventMenu::BuildTiles() {
    engine::SceneObject* parent = scrollRectParent.Get();
    if (!currentEvent || !parent || !rewardTemplate) {
        return;
    }
    const size_t rungs = currentEvent->rewards.size();
    if (engine::ScrollArea* list = scrollRect.Get()) {
        // Eight rungs would give 8 * 0.25 + 0.02 = 2.02 units of content.
        list->contentLength = static_cast<float>(rungs) * RungLength + ListEnd;
        list->SetValue(0);
    }
    for (size_t i = 0; i < rungs; ++i) {
        const CustomReward& rung = currentEvent->rewards[i];
        const CustomReward* shown = &rung;
        // A negative index turns into a huge unsigned number here, so the size check below rejects
        // it along with the ones that are too large.
        const auto alt = static_cast<size_t>(rung.alternaltRewardIndex);
        // The alternative replaces the rung's own reward when the rung has one, the handler asks
        // for it for this reward type, and its index exists. Otherwise the rung's own reward
        // stays.
        if (rung.hasAlternativeReward &&
            EventHandler::CheckIfShouldGiveAlternativeReward(rung.rewardType) &&
            alt < currentEvent->alternateRewards.size()) {
            shown = &currentEvent->alternateRewards[alt];
        }
        RewardUIElement& tile = rewardTemplate(parent->transform());
        tile.lastKnowRewardLevel = lastKnowRewardLevel;
        tile.SetUp(static_cast<int32_t>(i), shown->rewardType, shown->amount);
        // The list's middle moved down with its growth: the tiles start from its top.
        tile.transform().SetLocalPosition(tile.transform().LocalPosition() +
                                          engine::Vec3(0, listShift_, 0));
        // The number in the name is also the tile's place in rewardedElementList, because the list
        // is emptied before a build and filled in rung order.
        if (engine::Button* claim = tile.btnClaimReward.Get()) {
            claim->controlName = fmt::format("rewardedElementList[{}].btnClaimReward", i);
        }
        rewardedElementList.emplace_back(&tile);
    }
}

void EventMenu::RefreshAllRewardTiles() {
    for (const engine::Ref<RewardUIElement>& tile : rewardedElementList) {
        if (RewardUIElement* t = tile.Get()) {
            t->Refresh(false);
        }
    }
}

// Destroys the tiles from last to first and then drops the references, so a second call finds an
// empty list and does nothing.
void EventMenu::DestroyTiles() {
    for (const auto& element : std::views::reverse(rewardedElementList)) {
        if (RewardUIElement* tile = element.Get()) {
            engine::Destroy(tile->object());
        }
    }
    rewardedElementList.clear();
}

void EventMenu::Hide() {
    IMenu::Hide();
    DestroyTiles();
    StopRoutine(countdown_);
}

// Counts down from the fields that SetTime filled, without asking the handler again. A second
// below zero borrows a minute, and a minute below zero borrows an hour: 2:00:00 becomes 1:59:59.
// The loop has no end of its own, so Hide and Show stop it through countdown_.
engine::Routine EventMenu::UpdateTimerCountdown() {
    while (true) {
        if (--secondsRemaining < 0) {
            secondsRemaining = 59;
            if (--minuetsRemaing < 0) {
                minuetsRemaing = 59;
                --hoursRemaining;
            }
        }
        WriteTime();
        co_await oneSecond;
    }
}

// Buttons.

EventRewardMenu* EventMenu::Banner() const {
    // Null when there is no event component or it has no banner; the caller then treats the key as
    // an ordinary back press.
    EventHandler* handler = EventHandler::instance.Get();
    return handler ? handler->eventRewardMenu.Get() : nullptr;
}

void EventMenu::OnBackButtonPressed() {
    // The banner takes the key press. Returning here keeps the same press from also closing the
    // event screen that the tap has just shown again.
    if (EventRewardMenu* banner = Banner(); banner && banner->IsPanelShowing()) {
        banner->TapToContinueOnClick();
        return;
    }
    IMenu::OnBackButtonPressed();
}

// The hub is the bottom of the stack: the screens above it go, so that it is never pushed twice.
void EventMenu::BackToHub() {
    NMenuManager* manager = Manager();
    if (!manager) {
        return;
    }
    // With an empty stack, or another screen at its bottom, there is no hub to go back to, so the
    // manager opens the main menu itself.
    if (manager->MenuStack.empty() ||
        manager->MenuStack.front().Get() != manager->MenuMain2.Get()) {
        manager->DisplayMainMenu();
        return;
    }
    // Stops at one entry, which the check above proved to be the hub, and shows it after the last
    // pop.
    while (manager->MenuStack.size() > 1) {
        manager->PopMenu(false);
    }
    manager->ShowMenu(manager->TopMenu());
}

void EventMenu::HomeOnClick() {
    BackToHub();
}

void EventMenu::ResumeOnClick() {
    BackToHub();
}

void EventMenu::ShopOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::neither, FromScreen);
    }
}

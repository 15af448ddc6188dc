// The heads-up display's talk to the player: tutorial prompts by the name of the tile under the
// rider, the drop-down notifications, the glider meter and the hill, tilt and rocket prompts.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Tween.h"
#include "menus/MenuPlay.h"
#include "menus/RefSetters.h"
#include "player/GamePlayer.h"
#include "player/HelmetController.h"
#include "player/PlayerState.h"
#include "progression/DailyTaskManager.h"
#include "run/QLTile.h"
#include "run/stCell.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace {

using ref_setters::SetActive;

// False for an object that is gone, and also for one that is on while a parent is off.
bool ActiveInHierarchy(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The length is tested first. Otherwise the unsigned subtraction would wrap round and substr
    // would throw for a text shorter than the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool RunGoesOn() {
    return GameData::GameState == GameState::Playing && !GameData::IsPaused;
}

constexpr const char* kTotallyRad = "Totally Rad!";
constexpr const char* kTutorialPrefix = "Tutorial";
constexpr const char* kDoubleTap = "DoubleTap";
constexpr const char* kGliderCaption = "TAP TO GET MORE GLIDE!";

} // namespace

// Tutorial prompts.

void MenuPlay::UpdateTutorialPrompts() {
    // The shared pointer is held for the whole call, so the cell can't be destroyed while its
    // tile's name is in use.
    const std::shared_ptr<stCell> cell = GameData::PlayerCurrentCell;
    // The end message uses up endTutorialTime frame by frame. Once that is spent, the end cell
    // goes through the same name test as the others.
    if (cell && cell->CellType == enCellType::TutorialEnd && endTutorialTime > 0) {
        ShowTutorial(kTotallyRad, Hint::None);
        endTutorialTime -= engine::Time::DeltaTime();
        return;
    }
    // The prompt is off unless this call proves it is wanted, so leaving a tutorial tile needs no
    // handling of its own.
    SetActive(tutorial, false);
    if (!cell || !cell->TileDefinition) {
        return;
    }
    const std::string& name = cell->TileDefinition->Name;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // name begins with the prefix.
    if (name.empty() || name.rfind(kTutorialPrefix, 0) != 0) {
        return;
    }
    SetActive(tutorial, true);
    // Clears the previous tile's hint, because the double-tap case below sets none when the helmet
    // is already on.
    ShowHint(Hint::None);
    TutorialRule(name);
}

// The first rule whose ending the tile's name has decides; true when one did.
bool MenuPlay::TutorialRule(const std::string& name) {
    struct Rule {
        std::string_view ending;
        const char* text;
        Hint hint;
    };
    // No ending here is the tail of another, so a name matches at most one row. "Tutorial Swipe
    // Left 2" fails "Swipe Left" because of its last character and meets the row with the 2. An
    // empty text blanks the label while the panel stays on.
    static constexpr std::array<Rule, 11> kRules{{
        {"Introduction", "Bike Time!", Hint::None},
        {"Swipe Left", "Swipe Left!", Hint::Left},
        {"Swipe Right", "Swipe Right!", Hint::Right},
        {"Jumping", "Swipe Up To Jump!", Hint::Up},
        {"Jumping 2", "Swipe Up To Grind!", Hint::Up},
        {"Swipe Left 2", "Swipe Left!", Hint::Left},
        {"Sliding", "Swipe Down To Slide!", Hint::Down},
        {"Sliding 2", "Swipe Down To Slide!", Hint::Down},
        {"Coins", "Collect Coins!", Hint::None},
        {"End", kTotallyRad, Hint::None},
        {"Grind", "", Hint::None},
    }};
    if (EndsWith(name, kDoubleTap)) {
        const GamePlayer* rider = PlayerObject.Get();
        const HelmetController* helmet = rider ? rider->GetHelmet() : nullptr;
        // A missing rider or helmet controller counts as no helmet, so the advice is shown.
        if (!helmet || !helmet->isActive) {
            ShowTutorial("Double Tap For A Helmet!", Hint::Tap);
        }
        return true;
    }
    for (const Rule& rule : kRules) {
        if (EndsWith(name, rule.ending)) {
            ShowTutorial(rule.text, rule.hint);
            return true;
        }
    }
    // A tutorial tile with an unlisted ending still gets a message; the false result tells the
    // caller that no rule applied.
    ShowTutorial(kTotallyRad, Hint::None);
    return false;
}

void MenuPlay::ShowTutorial(const std::string& text, Hint hint) {
    SetActive(tutorial, true);
    ShowHint(hint);
    if (engine::TextMesh* label = tutorialText.Get()) {
        label->SetText(text);
    }
}

void MenuPlay::ShowHint(Hint hint) {
    // Each object is compared with the one wanted hint, so showing one hides the others and None
    // hides them all. They appear only while the tutorial holder is on too.
    SetActive(TutorialLeftArrow, hint == Hint::Left);
    SetActive(TutorialRightArrow, hint == Hint::Right);
    SetActive(TutorialUpArrow, hint == Hint::Up);
    SetActive(TutorialDownArrow, hint == Hint::Down);
    SetActive(FingerTap, hint == Hint::Tap);
}

// Notifications.

void MenuPlay::ResetNotifications() {
    if (engine::SceneObject* panel = NotificationObject.Get()) {
        // The slide is stopped before the panel is put back, or it would go on moving the panel
        // away from its rest place.
        if (engine::Tween* slide = engine::Tween::Find(*panel, engine::TweenKind::Position)) {
            slide->Stop();
        }
        panel->transform().SetLocalPosition(OrigNotificationPos);
    }
    notificationQueue.clear();
    // Cleared together with the queue and the routine. If it stayed set, later notices would be
    // queued with nothing running to show them.
    currentlyShowingNotification = false;
    if (notificationRoutine_) {
        StopRoutine(notificationRoutine_);
    }
    SetActive(TapGliderCenter, false);
    SetActive(TapGliderSide, false);
    SetActive(TiltGliderCenter, false);
    SetActive(TiltGliderSide, false);
}

void MenuPlay::ShowNotification(const std::string& title, const std::string& description) {
    notificationQueue.push_back({title, description, "", ""});
    // While a notice is on show, the new one only waits in the queue; the running routine's finish
    // starts the next round.
    if (!currentlyShowingNotification) {
        ShowDropDown();
    }
}

void MenuPlay::DisplayLetterNotification() {
    const DailyTaskManager* task = DailyTaskManager::Manager.Get();
    // The title stays empty so that the word labels have the spot to themselves. Both texts are
    // put in capitals so that the letters match: a word "skate" with progress "sk" gives "SKATE"
    // and "SK". Without a task manager both are empty.
    notificationQueue.push_back({"", "", UpperCase(task ? task->m_CurrentWord : ""),
                                 UpperCase(task ? task->GetCurrentProgress() : "")});
    if (!currentlyShowingNotification) {
        ShowDropDown();
    }
}

void MenuPlay::ShowDropDown() {
    // The callback holds a reference that can be tested rather than a bare pointer, so a screen
    // that has gone away ends the chain instead of being called.
    notificationRoutine_ =
        StartRoutine(DropDownNotification([screen = engine::Ref<MenuPlay>(this)] {
            if (MenuPlay* live = screen.Get()) {
                live->ShowDropDown();
            }
        }));
}

engine::Routine MenuPlay::DropDownNotification(std::function<void()> finished) {
    // An empty queue ends the chain. Clearing the flag here lets the next ShowNotification start a
    // new one.
    if (notificationQueue.empty()) {
        currentlyShowingNotification = false;
        co_return;
    }
    currentlyShowingNotification = true;
    // Copied, not referenced, because pop_front destroys the entry while its texts are still
    // needed.
    const Notification entry = notificationQueue.front();
    notificationQueue.pop_front();
    if (engine::TextMesh* title = NotificationTitle.Get()) {
        title->SetText(entry.Title);
    }
    PlaceWord(entry.WordOfTheDayBlack, entry.WordOfTheDayWhite);
    if (engine::SceneObject* panel = NotificationObject.Get()) {
        QLUtility::TweenPositionEaseInOut(*panel, NotificationSlideSeconds,
                                          NotificationDropDownPos);
    }
    // The slide down runs alongside these waits, so its time is part of the time on show.
    for (int32_t i = 0; i < NotificationShowWaits; ++i) {
        co_await customWaitForSeconds;
    }
    // Read again: the panel may have gone while the notice was on show.
    if (engine::SceneObject* panel = NotificationObject.Get()) {
        QLUtility::TweenPositionEaseInOut(*panel, NotificationSlideSeconds, OrigNotificationPos);
    }
    // The gap is counted from the start of the upward slide, so it has to last at least as long as
    // the slide for the next notice to begin from rest.
    co_await engine::WaitForSeconds(NotificationGapSeconds);
    // Starts the next round even when nothing is queued; that round finds the queue empty and
    // clears the flag.
    finished();
}

// The collected letters lie over the start of the whole word, which starts left of the centre by
// half its width.
void MenuPlay::PlaceWord(const std::string& black, const std::string& white) {
    engine::TextMesh* whole = WordBlack.Get();
    engine::TextMesh* collected = WordWhite.Get();
    if (!whole || !collected) {
        return;
    }
    // The new text must be set before the width is measured, or the word would be centred by the
    // previous one's size.
    whole->SetText(black);
    collected->SetText(white);
    engine::Transform& t = whole->transform();
    const engine::Vec3 at = t.LocalPosition();
    const float halfWidth = whole->MeasuredSize().x * 0.5f;
    // A measured width of 2 gives a start at -1. The x from the layout is replaced, while y and z
    // are kept, so repeated calls don't drift.
    t.SetLocalPosition(engine::Vec3(-halfWidth, at.y, at.z));
    collected->transform().SetLocalPosition(t.LocalPosition());
}

// The glider meter.

void MenuPlay::UpdateGliderDisplay(PlayerState currentState, float timeRemaining) {
    if (engine::TextMesh* label = GliderBarLabel.Get()) {
        label->SetText(kGliderCaption);
    }
    UpdateGliderBar(currentState, timeRemaining);
}

void MenuPlay::UpdateGliderBar(PlayerState currentState, float timeRemaining) {
    // While the run is stopped the values hold still, and the marker is simply set to the same
    // height again.
    if (RunGoesOn()) {
        if (currentState == PlayerState::Flying) {
            SetActive(MaxBoostText, false);
            // In flight the bar falls in step with the time left, from the height saved at
            // take-off: 1.2 high with 6 s in all and 2 s left gives 0.4. A flight of no time shows
            // an empty bar.
            gliderBarY = timeTick > 0 ? currentGliderBarY / timeTick * timeRemaining : 0;
        } else {
            float& power = GameData::GliderPower;
            // Power drains only while it is below 1, so a full meter stays full until something
            // else lowers it.
            if (power < 1) {
                power -= GliderDrainPerSecond * engine::Time::DeltaTime();
            }
            gliderBarY = GLIDER_BAR_MAX_Y * power;
            if (power <= 0) {
                gliderBarY = 0;
                power = 0;
            } else if (power >= 1) {
                gliderBarY = GLIDER_BAR_MAX_Y;
                power = 1;
            }
            SetActive(MaxBoostText, power >= 1);
            // Saved on each call outside flight, so that the last one before take-off gives the
            // flight its starting height. timeTick below is kept for the same use.
            currentGliderBarY = gliderBarY;
            // Keeps the level inside the table, which must have at least one entry for the clamp's
            // limits to be in order.
            const auto level = static_cast<size_t>(
                std::clamp<int32_t>(GameData::GliderLevel, 0,
                                    static_cast<int32_t>(PlayerData::GliderLengths.size()) - 1));
            // With a length of 5 s, power 0.5 and a base of 1 s, the glide lasts 3.5 s.
            timeTick = PlayerData::GliderLengths[level] * power + GameData::BaseGlider;
            // Cleared last, so this call's bar and glide time still use the old power and the next
            // call starts from zero.
            if (currentState == PlayerState::Running) {
                power = 0;
            }
        }
    }
    SetGliderMarker();
}

void MenuPlay::SetGliderMarker() {
    if (engine::SceneObject* marker = FireEffect.Get()) {
        engine::Transform& t = marker->transform();
        const engine::Vec3 at = t.LocalPosition();
        t.SetLocalPosition(engine::Vec3(at.x, initGliderY + gliderBarY, at.z));
    }
    if (engine::Sprite* fill = GliderBarFill.Get(); fill && GLIDER_BAR_MAX_Y > 0) {
        // A bar of 0.75 out of 1.5 fills half. The clamp covers a time remaining longer than
        // timeTick, which would give more than the whole.
        fill->SetFillAmount(std::clamp(gliderBarY / GLIDER_BAR_MAX_Y, 0.0f, 1.0f));
    }
}

void MenuPlay::ShowGliderMeter() {
    if (!ActiveInHierarchy(GliderBarObject)) {
        SetActive(GliderBarObject, true);
    }
}

void MenuPlay::HideGliderMeter() {
    SetActive(GliderBarObject, false);
}

void MenuPlay::TapGlider(PlayerState currentState) {
    if (currentState == PlayerState::Flying || !ActiveInHierarchy(GliderBarObject) ||
        !RunGoesOn()) {
        return;
    }
    // Taps on a full meter add nothing. A tap just below 1 may go past it; UpdateGliderBar brings
    // the power back to 1.
    if (GameData::GliderPower < 1) {
        GameData::GliderPower += GliderTapStep;
    }
}

// The hill, tilt and rocket prompts.

void MenuPlay::ShowHillTutorial() {
    // A rider who has been on a hill before gets the small prompt at the side; a new one gets the
    // large prompt in the centre.
    const bool known = PlayerData::BeenOnHill();
    SetActive(TapGliderSide, known);
    SetActive(TapGliderCenter, !known);
}

void MenuPlay::HideHillTutorial() {
    SetActive(TapGliderCenter, false);
    SetActive(TapGliderSide, false);
}

void MenuPlay::ShowGliderTutorial() {
    // Lets this be called repeatedly during one glide: the prompt and its routine start once,
    // until HideGliderTutorial clears the flag.
    if (startedShowGlide) {
        return;
    }
    if (PlayerData::Glided()) {
        SetActive(TiltGliderCenter, false);
        SetActive(TiltGliderSide, true);
    } else {
        if (engine::SceneObject* center = TiltGliderCenter.Get()) {
            // HideGliderTut shrinks this prompt to nothing, so its scale must be restored before
            // it is shown again.
            center->transform().SetLocalScale(engine::Vec3(GlideTutorialScale));
            center->SetActive(true);
        }
        SetActive(TiltGliderSide, false);
        glideTutorialRoutine_ = StartRoutine(HideGliderTut());
    }
    startedShowGlide = true;
}

void MenuPlay::HideGliderTutorial() {
    startedShowGlide = false;
    SetActive(TiltGliderCenter, false);
    SetActive(TiltGliderSide, false);
}

void MenuPlay::ShowDeathRocketTilt() {
    // Uses the side prompt of the glide but leaves startedShowGlide alone, so it doesn't count as
    // a glide tutorial.
    SetActive(TiltGliderCenter, false);
    SetActive(TiltGliderSide, true);
}

void MenuPlay::HideDeathRocketTilt() {
    SetActive(TiltGliderCenter, false);
    SetActive(TiltGliderSide, false);
}

bool MenuPlay::GlideBlockedByBridge() const {
    // Looks at the rider's cell and the one after it, so the prompt stays up from one cell before
    // a broken bridge. With no current cell nothing counts as near.
    const std::shared_ptr<stCell> cell = GameData::PlayerCurrentCell;
    if (!cell) {
        return false;
    }
    if (cell->CellType == enCellType::Broken_Bridge) {
        return true;
    }
    const std::shared_ptr<stCell> next = cell->GetNextCell();
    return next && next->CellType == enCellType::Broken_Bridge;
}

// Shrinks the large tilt prompt away 3 s of play into the glide, unless a broken bridge is near.
engine::Routine MenuPlay::HideGliderTut() {
    float elapsed = 0;
    while (true) {
        co_await waitForEndFrame_;
        // Ends when the run is neither playing nor paused, leaving the prompt as it is. A pause
        // keeps the routine alive but adds no time.
        if (GameData::GameState != GameState::Playing && GameData::GameState != GameState::Pause) {
            co_return;
        }
        if (GameData::GameState != GameState::Pause) {
            elapsed += engine::Time::DeltaTime();
        }
        // The time is not reset near a bridge, so once the wait is over the prompt shrinks on the
        // first frame that is clear of it.
        if (elapsed >= GlideTutorialSeconds && !GlideBlockedByBridge()) {
            if (engine::SceneObject* center = TiltGliderCenter.Get()) {
                QLUtility::TweenScaleEaseInOut(*center, GlideTutorialShrinkSeconds,
                                               engine::Vec3(0));
            }
            co_return;
        }
    }
}

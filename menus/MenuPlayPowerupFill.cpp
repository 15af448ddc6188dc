// The heads-up display's power-up timer slots: a slot's clip runs for the power-up's time, the
// slots stand in a row in the order they were taken, and a helmet's slot blinks for 5 s of play
// after it has run out, while no new helmet can go on.
#include "core/GameData.h"
#include "core/QLUtility.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuPlay.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"

#include <algorithm>

namespace {

using ref_setters::SetActive;

bool Playing() {
    return GameData::GameState == GameState::Playing;
}

template <class W> void FadeToward(const engine::Ref<W>& widget, float alpha, float fraction) {
    if (W* w = widget.Get()) {
        const engine::Color c = w->GetColor();
        w->SetColor(engine::Lerp(c, c.WithAlpha(alpha), fraction));
    }
}

template <class W> void SetAlpha(const engine::Ref<W>& widget, float alpha) {
    if (W* w = widget.Get()) {
        w->SetColor(w->GetColor().WithAlpha(alpha));
    }
}

} // namespace

void MenuPlay::PowerupFill::Setup() {
    NumberActive = 0;
    SetActive(Holder, false);
    // The test on subscription_ keeps a repeated Setup from subscribing twice, which would handle
    // each clip's end twice. The callback holds a plain pointer, so the slot must not move or go
    // away while the animator can still call it.
    if (engine::SpriteAnimator* animator = Animator.Get(); animator && subscription_ == 0) {
        subscription_ = animator->onComplete.Subscribe(
            [this](const std::string& /*clip*/) { AnimationCompleted(); });
    }
}

engine::Vec3 MenuPlay::PowerupFill::PlaceOf(int32_t place) const {
    // The offset is subtracted, so place 0 is startPos and place 2 lies two offsets away from it.
    return startPos - static_cast<float>(place) * leftOffset;
}

// The clip ends exactly when the power-up does; a power-up of no time runs out at once.
void MenuPlay::PowerupFill::PlayClip(float length) {
    engine::SpriteAnimator* animator = Animator.Get();
    if (!animator) {
        return;
    }
    // The clip's name is copied before Stop, so it doesn't matter what Stop does to the current
    // clip. With no current clip, the timer clip is used.
    const engine::SpriteClip* clip = animator->CurrentClip();
    const std::string name = clip ? clip->name : FillClip;
    animator->Stop();
    animator->Play(name);
    const auto frames = static_cast<float>(animator->FrameCount());
    // 40 frames over 8 s give 5 frames a second. A length of zero or less takes the run-out rate,
    // which also avoids dividing by zero. The rate is set after Play, once the frame count belongs
    // to the clip that is running.
    animator->SetFps(length > 0 ? frames / length : RunOutFps);
}

// Restarts the time only. The slot keeps its place and is not entered in ActivePowerups again.
void MenuPlay::PowerupFill::ResetAnim(float length) {
    PlayClip(length);
}

// Expects a slot that isn't in ActivePowerups yet, which ActivatePowerup ensures by choosing an
// inactive one. A slot entered twice would upset the count and the places.
void MenuPlay::PowerupFill::StartAnimation(float length, PowerUpType type) {
    currentPowerupType = type;
    Active = true;
    ActivePowerups.push_back(this);
    // Random matches none of the four icons, so this switches them all off.
    ShowIcon(PowerUpType::Random);
    SetActive(Holder, true);
    // A helmet's blink can leave the shared background faded, so full alpha is restored before the
    // slot is used again.
    SetPulseAlpha(1);
    Pulse = false;
    PulseUp = false;
    PulseTime = 0;
    ShowIcon(type);
    // Taken before the count goes up: with two slots running the new one gets place 2, which is
    // also its index in ActivePowerups. Step therefore sees nothing to slide.
    currentPos = NumberActive;
    if (engine::SceneObject* holder = Holder.Get()) {
        holder->transform().SetLocalPosition(PlaceOf(NumberActive));
    }
    ++NumberActive;
    PlayClip(length);
}

void MenuPlay::PowerupFill::ShowIcon(PowerUpType type) {
    SetActive(Magnet, type == PowerUpType::Magnet);
    SetActive(ScoreMutliplier, type == PowerUpType::ScoreMultiplier);
    SetActive(DoubleJump, type == PowerUpType::DoubleJump);
    SetActive(Helmet, type == PowerUpType::Helmet);
    if (type != PowerUpType::Helmet) {
        return;
    }
    const int32_t stock = GameData::HelmetQuantity();
    if (engine::TextMesh* amount = HelmetAmount.Get()) {
        amount->SetText(NumberFormat::N0(stock));
        // Large stocks are drawn smaller so that the longer number fits the bubble.
        amount->transform().SetLocalScale(
            engine::Vec3(stock >= SmallHelmetStock ? SmallHelmetScale : 1.0f));
    }
}

void MenuPlay::PowerupFill::SetPulseAlpha(float alpha) {
    SetAlpha(BackgroundSprite, alpha);
    SetAlpha(HelmetSprite, alpha);
    SetAlpha(AmountHolderSprite, alpha);
    SetAlpha(HelmetAmount, alpha);
}

void MenuPlay::PowerupFill::RunOut() {
    if (engine::SpriteAnimator* animator = Animator.Get()) {
        // Only hurries the clip. The slot is still released through AnimationCompleted, so a
        // helmet gets its blink and the others are freed at once.
        animator->SetFps(RunOutFps);
    }
}

void MenuPlay::PowerupFill::AnimationCompleted() {
    const engine::SceneObject* helmet = Helmet.Get();
    // A helmet's slot is known by its visible icon. It stays active and keeps its place in the row
    // while it blinks; StepPulse frees it afterwards.
    if (helmet && helmet->ActiveInHierarchy()) {
        PulseTime = 0;
        Pulse = true;
        PulseUp = false;
        return;
    }
    Free();
}

void MenuPlay::PowerupFill::Free() {
    // Erasing moves the later slots down one index: with A, B and C running, freeing A makes B
    // index 0, and B's next Step slides it there. The count drops only when the slot was found, so
    // a second call does no harm.
    const auto found = std::find(ActivePowerups.begin(), ActivePowerups.end(), this);
    if (found != ActivePowerups.end()) {
        ActivePowerups.erase(found);
        --NumberActive;
    }
    Active = false;
    SetActive(Holder, false);
}

void MenuPlay::PowerupFill::Step() {
    if (Active) {
        engine::SpriteAnimator* animator = Animator.Get();
        if (!Playing()) {
            if (animator) {
                animator->Pause();
            }
        } else {
            if (animator && animator->IsPaused()) {
                animator->Resume();
            }
            const auto found = std::find(ActivePowerups.begin(), ActivePowerups.end(), this);
            const auto index = static_cast<int32_t>(found - ActivePowerups.begin());
            // A slot that isn't found yields an index equal to the list's size, so the first test
            // must hold before the index is used. currentPos is updated before the tween, so each
            // change of place starts one slide.
            if (found != ActivePowerups.end() && index != currentPos) {
                currentPos = index;
                if (engine::SceneObject* holder = Holder.Get()) {
                    QLUtility::TweenPositionEaseInOut(*holder, SlideSeconds, PlaceOf(index));
                }
            }
        }
    }
    // Runs outside play too, so that the helmet stays barred while the game is paused.
    if (Pulse) {
        StepPulse();
    }
}

void MenuPlay::PowerupFill::StepPulse() {
    GameData::CanUseHelmet = false;
    // Tested before time is added, so the slot is freed on the step after the blink's time is
    // reached, and the helmet is allowed again just before that.
    if (PulseTime >= HelmetPulseSeconds) {
        GameData::CanUseHelmet = true;
        Pulse = false;
        PulseTime = 0;
        Free();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // Only the blink's length waits for play; the fade below uses dt in either case.
    if (Playing()) {
        PulseTime += dt;
    }
    const float target = PulseUp ? PulseHighAlpha : PulseLowAlpha;
    // Without the limit a long frame would carry the alpha past its target. A product of 1.4
    // counts as 1 and lands exactly on it.
    const float fraction = std::clamp(dt * PulseRate, 0.0f, 1.0f);
    FadeToward(BackgroundSprite, target, fraction);
    FadeToward(HelmetSprite, target, fraction);
    FadeToward(AmountHolderSprite, target, fraction);
    FadeToward(HelmetAmount, target, fraction);
    const engine::Sprite* background = BackgroundSprite.Get();
    const float alpha = background ? background->Alpha() : target;
    // Each step covers only a share of the remaining distance, so the alpha may never quite reach
    // its target. The turning limits must therefore lie between the low and the high alpha.
    if (PulseUp && alpha >= PulseTopTurn) {
        PulseUp = false;
    } else if (!PulseUp && alpha <= PulseBottomTurn) {
        PulseUp = true;
    }
}

void MenuPlay::PowerupFill::Reset() {
    NumberActive = 0;
    // Clears the slots by hand because Free would erase from the list this loop is walking.
    for (PowerupFill* slot : ActivePowerups) {
        slot->Active = false;
        slot->Pulse = false;
        slot->PulseTime = 0;
        slot->PulseUp = false;
        SetActive(slot->Holder, false);
    }
    ActivePowerups.clear();
}

// The slots of a display that goes away leave the shared row, or a later run's reset would reach
// into them.
void MenuPlay::PowerupFill::Forget(const std::vector<std::unique_ptr<PowerupFill>>& slots) {
    // Must run while the slots still exist. Those that aren't running are passed over, so the
    // count falls only by the ones removed.
    for (const std::unique_ptr<PowerupFill>& slot : slots) {
        const auto found = std::find(ActivePowerups.begin(), ActivePowerups.end(), slot.get());
        if (found != ActivePowerups.end()) {
            ActivePowerups.erase(found);
            --NumberActive;
        }
    }
}

// MenuPlay's slot operations.

void MenuPlay::ActivatePowerup(PowerUpType type, float length) {
    bool restarted = false;
    // A type that already has a slot only gets its time restarted, which keeps one slot per type.
    for (const std::unique_ptr<PowerupFill>& slot : PowerupFills) {
        if (slot->Active && slot->currentPowerupType == type) {
            slot->ResetAnim(length);
            restarted = true;
        }
    }
    if (restarted) {
        return;
    }
    // The first inactive slot is taken, whatever its index; its place on screen comes from the
    // number running. With no inactive slot, nothing is shown.
    for (const std::unique_ptr<PowerupFill>& slot : PowerupFills) {
        if (!slot->Active) {
            slot->StartAnimation(length, type);
            return;
        }
    }
}

void MenuPlay::DeactivatePowerup(PowerUpType type) {
    for (const std::unique_ptr<PowerupFill>& slot : PowerupFills) {
        if (slot->Active && slot->currentPowerupType == type) {
            slot->RunOut();
        }
    }
}

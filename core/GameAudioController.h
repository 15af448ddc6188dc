/*
 * Turns game events into sound through static calls, so a caller needs no reference to the
 * component. The private helpers take a pointer to a member rather than a clip, which lets an
 * event name its sound before it is known whether a catalogue exists. Events with one clip and
 * events with a list of variants go through separate helpers. Ride sounds are the stateful part:
 * the last ride state is kept on the instance between calls, with separate paths for ground and
 * air.
 */
#pragma once
// The scene's catalogue of sound clips, with one static play operation per game event. Clips are
// set by the scene; a missing clip, catalogue or sound player makes a play do nothing. PlayRiding
// runs every frame and switches the looping ride sounds only when the rider's ride state changes.
//
//     GameAudioController::PlayJump();
//     GameAudioController::PlayRiding(onGround, state);
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <memory>
#include <vector>

// The rider's state, declared with the rider; its values are fixed (Dead 0 .. Grinding 9).
enum class PlayerState : int32_t;

class GameAudioController : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Clips = std::vector<Clip>;

    // Numbered independently of PlayerState, so the two cannot be cast into each other: Grinding
    // is 9 there and GRINDING is 5 here.
    enum class RideState : int32_t {
        NONE = 0,
        NORMAL = 1,
        MEGA_HILL = 2,
        MEGA_RAMP = 3,
        FLYING = 4,
        GRINDING = 5,
        INAIR = 6,
    };

    static constexpr float TIME_BEFORE_SKID = 1.0f;
    static constexpr float TIME_BEFORE_COIN_RESET = 0.8f;
    // With both ends counted, the range covers three indices: 3, 4 and 5. Reordering the
    // characters means moving both bounds together.
    static constexpr int32_t FirstFemaleCharacter = 3;
    static constexpr int32_t LastFemaleCharacter = 5;

    // An inline static, so every source file that includes this header shares the same reference.
    static inline engine::Ref<GameAudioController> Instance;

    // Each clip is a shared pointer that starts null, so a field the scene leaves unset is simply
    // silent.
    Clip EventCoinChing, MenuForward, MenuBack, MenuBongoTry, FacebookOpen, ShopUpgrade,
        MenuAchievement, MenuMultiplierPower, Countdown, CountdownGo, ScoreTally, ScoreTallyEnd,
        StandardUIClick, UIUnlock, BackUIClick, HighScore, HighScoreSting, Star, GameOverTimer,
        RideNormal, RideFreewheel, RidePower, Flying, WoodRamp, WaterSplash, MegaRamp, GliderOpen,
        GliderClose, HelicopterRope, HelmetLost, CarSkid, MagnetOn, MagnetOff, PowerupPickup,
        PickupLetter, DeathRocketStart, HelmetEquip, DeathRocketHitGround, CardFlip, SpellPoof,
        Whoosh, FlipPop, MainMusic, AmbientNoise;
    // These lists start empty. RandomClip gives null for an empty list, which then counts as a
    // missing clip.
    Clips MoneyChings, Jumps, Slides, Lands, SkidLands, Dodges, Grinds, BusHits, DefaultHits,
        SignHits, WoodHits, MaleMegaRamps, FemaleMegaRamps, Springs, BusMovings, BusStationarys;
    // The grind loop of the current grind.
    Clip CurrentGrind;

    RideState CurrentRideState() const { return m_CurrentRideState; }

    static void PlayCoin(bool raisePitch);
    static void PlayEventCoin();
    static void PlayMagnetOn();
    static void PlayMagnetOff();
    static void PlayHelmetEquip();
    static void PlayHelmetLost();
    static void PlayPowerupPickup();
    static void PlayMysteryCardPickup();
    static void PlayPickupLetter();
    static void PlayCardWhoosh();
    static void PlayCardFlipPop();
    static void PlayDeathRocketStart();
    static void PlayDeathRocketLand();
    static void PlayGameOverTimer();
    static void StopGameOverTimer();
    static void PlayScoreTally();
    static void StopScoreTally();
    static void PlayScoreTallyEnd();
    static void PlayHighScore();
    static void PlayHighScoreSting();
    static void PlayUIUnlock();
    static void PlayStandardUIClick();
    static void PlayBackUIClick();
    static void PlayMenuForward();
    static void PlayMenuBack();
    static void PlayMissionForward();
    static void PlayMissionBack();
    static void PlayShopUpgrade();
    static void PlayCountdown();
    static void PlayCountdownGo();
    static void PlayJump();
    static void PlaySlide();
    static void PlayDodge();
    static void PlaySpring();
    static void PlayLand(float timeInAir);
    static void PlayMegaRampStart();
    static void PlayMegaRamp();
    static void PlayGliderOpen();
    static void PlayGliderClose();
    static void PlayCarSkid();
    static void PlayHelicopterRope();
    static void PlayGrind();
    // The ground flag travels beside the state because both the ground path and the air path take
    // a PlayerState of their own.
    static void PlayRiding(bool onGround, PlayerState state);
    static void ResetSounds();
    static void PlayMainMusic();
    static void PlayAmbientStreet();
    static void PauseMusic();
    static void ResumeMusic();
    static void SetVolume(float volume);
    static void MuteForVideo();
    static void ResumeFromVideo();
    static void PlayCardFlip();
    static void PlayStar();
    static void PlayFacebookPopupOpen();
    static void PlayHitBus();
    static void PlayHitSign();
    static void PlayHitDefault();
    static void PlayHitWood();
    static void PlayMaleDeath();
    static void PlayFemaleDeath();

    // A clip of the list drawn uniformly, or null for an empty list.
    static Clip RandomClip(const Clips& clips);

protected:
    void Awake() override;

private:
    using ClipField = Clip GameAudioController::*;

    // Returns a plain pointer that carries no ownership and may be null, so test it on each use
    // instead of keeping it.
    static GameAudioController* Catalogue();
    static void Play(ClipField field);
    static void PlayRandom(Clips GameAudioController::* field);
    // Takes the clip itself rather than a member pointer, so a clip drawn from a list can be
    // looped as well.
    static void Loop(const Clip& clip);
    static void Stop(const Clip& clip);
    // The braced list lives just for the duration of the call, so it must not be stored for later.
    static void StopRideLoops(std::initializer_list<ClipField> fields);
    bool Enter(RideState state);
    void RideOnGround(PlayerState state);
    void RideInAir(PlayerState state);

    // Starts at NONE, so the first real ride state of a new component counts as a change.
    RideState m_CurrentRideState = RideState::NONE;
};

/*
 * Turns game events into sounds. The static calls fetch the current catalogue, which holds the
 * clips, and hand the chosen one to the AudioManager: single sounds through Play or PlayRandom,
 * lasting ones through Loop and Stop. PlayRiding follows the rider and changes loops only when
 * m_CurrentRideState changes, so repeated calls in one state do not restart them. Music goes
 * straight to the main camera's source. Effects are skipped without a catalogue or a manager.
 */
#include "core/GameAudioController.h"

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Random.h"
#include "run/stCell.h"

namespace {

// The rider's states that the ride loops follow.
constexpr auto kDead = static_cast<PlayerState>(0);
constexpr auto kFlying = static_cast<PlayerState>(2);
constexpr auto kOnHill = static_cast<PlayerState>(4);
constexpr auto kMegaRamp = static_cast<PlayerState>(5);
constexpr auto kDeathRocket = static_cast<PlayerState>(6);
constexpr auto kGrinding = static_cast<PlayerState>(9);

using G = GameAudioController;

// The wooden roll starts on the cell before a mega ramp, once the rider is a little way in.
bool NearMegaRamp() {
    constexpr float kRampSoundFrom = 0.3f;
    const stCell* cell = GameData::PlayerCurrentCell.get();
    // With no current cell, or none after it, the answer is false.
    const std::shared_ptr<stCell> next = cell ? cell->GetNextCell() : nullptr;
    return next && next->CellType == enCellType::Mega_Ramp &&
           GameData::PlayerTimer > kRampSoundFrom;
}

AudioManager* Player() {
    return AudioManager::Manager.Get();
}

} // namespace

// The catalogue that woke last is the one the static calls use.
void GameAudioController::Awake() {
    Instance = this;
}

GameAudioController* GameAudioController::Catalogue() {
    return Instance.Get();
}

GameAudioController::Clip GameAudioController::RandomClip(const Clips& clips) {
    if (clips.empty()) {
        return nullptr;
    }
    // The upper bound has to be exclusive: for three clips Range(0, 3) must give 0, 1 or 2.
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

// The clip is named by a pointer to member, so an event needs no catalogue of its own; the field
// is read from whichever one is current. A clip that is not set is skipped.
void GameAudioController::Play(ClipField field) {
    GameAudioController* catalogue = Catalogue();
    AudioManager* player = Player();
    if (catalogue && player && catalogue->*field) {
        player->PlaySound(catalogue->*field);
    }
}

void GameAudioController::PlayRandom(Clips GameAudioController::* field) {
    GameAudioController* catalogue = Catalogue();
    AudioManager* player = Player();
    if (catalogue && player) {
        // An empty list gives a null clip, which PlaySound ignores, so no test is needed here.
        player->PlaySound(RandomClip(catalogue->*field));
    }
}

void GameAudioController::Loop(const Clip& clip) {
    // Null is stopped here because PlaySoundLooping would write a log line for it.
    if (AudioManager* player = Player(); player && clip) {
        player->PlaySoundLooping(clip);
    }
}

void GameAudioController::Stop(const Clip& clip) {
    if (AudioManager* player = Player()) {
        // StopSound ignores null, so stopping CurrentGrind before any grind has been picked does
        // nothing.
        player->StopSound(clip);
    }
}

void GameAudioController::PlayCoin(bool raisePitch) {
    GameAudioController* catalogue = Catalogue();
    AudioManager* player = Player();
    if (!catalogue || !player || catalogue->MoneyChings.empty()) {
        return;
    }
    // Only the first clip of the list is used. A rising coin goes to the pitch source as a
    // one-shot; a plain one takes a free pool source and is dropped if there is none.
    const Clip& ching = catalogue->MoneyChings.front();
    if (raisePitch) {
        player->PlaySoundWithIncreasingPitch(ching);
    } else {
        player->PlaySound(ching);
    }
}

void GameAudioController::PlayEventCoin() {
    Play(&G::EventCoinChing);
}
void GameAudioController::PlayMagnetOn() {
    Play(&G::MagnetOn);
}
void GameAudioController::PlayMagnetOff() {
    Play(&G::MagnetOff);
}
void GameAudioController::PlayHelmetEquip() {
    Play(&G::HelmetEquip);
}
void GameAudioController::PlayHelmetLost() {
    Play(&G::HelmetLost);
}
void GameAudioController::PlayPowerupPickup() {
    Play(&G::PowerupPickup);
}
void GameAudioController::PlayMysteryCardPickup() {
    Play(&G::SpellPoof);
}
void GameAudioController::PlayPickupLetter() {
    Play(&G::PickupLetter);
}
void GameAudioController::PlayCardWhoosh() {
    Play(&G::Whoosh);
}
void GameAudioController::PlayCardFlipPop() {
    Play(&G::FlipPop);
}
void GameAudioController::PlayDeathRocketStart() {
    Play(&G::DeathRocketStart);
}
void GameAudioController::PlayDeathRocketLand() {
    Play(&G::DeathRocketHitGround);
}

// Loops until StopGameOverTimer is called, unlike the score tally below, which plays once and can
// be cut short.
void GameAudioController::PlayGameOverTimer() {
    if (GameAudioController* catalogue = Catalogue()) {
        Loop(catalogue->GameOverTimer);
    }
}

void GameAudioController::StopGameOverTimer() {
    if (GameAudioController* catalogue = Catalogue()) {
        Stop(catalogue->GameOverTimer);
    }
}

void GameAudioController::PlayScoreTally() {
    Play(&G::ScoreTally);
}

void GameAudioController::StopScoreTally() {
    if (GameAudioController* catalogue = Catalogue()) {
        Stop(catalogue->ScoreTally);
    }
}

void GameAudioController::PlayScoreTallyEnd() {
    Play(&G::ScoreTallyEnd);
}
void GameAudioController::PlayHighScore() {
    Play(&G::HighScore);
}
void GameAudioController::PlayHighScoreSting() {
    Play(&G::HighScoreSting);
}
void GameAudioController::PlayUIUnlock() {
    Play(&G::UIUnlock);
}
void GameAudioController::PlayStandardUIClick() {
    Play(&G::StandardUIClick);
}
void GameAudioController::PlayBackUIClick() {
    Play(&G::BackUIClick);
}

// The screens' forward and back requests are silent.
void GameAudioController::PlayMenuForward() {}
void GameAudioController::PlayMenuBack() {}

// The mission screens do sound the menu clips, although the general menu calls above are silent.
void GameAudioController::PlayMissionForward() {
    Play(&G::MenuForward);
}
void GameAudioController::PlayMissionBack() {
    Play(&G::MenuBack);
}
void GameAudioController::PlayShopUpgrade() {
    Play(&G::ShopUpgrade);
}

// Each digit of the resume countdown plays the "go" clip and its end the plain one.
void GameAudioController::PlayCountdown() {
    Play(&G::CountdownGo);
}
void GameAudioController::PlayCountdownGo() {
    Play(&G::Countdown);
}

void GameAudioController::PlayJump() {
    PlayRandom(&G::Jumps);
}
void GameAudioController::PlaySlide() {
    PlayRandom(&G::Slides);
}
void GameAudioController::PlayDodge() {
    PlayRandom(&G::Dodges);
}
void GameAudioController::PlaySpring() {
    PlayRandom(&G::Springs);
}

void GameAudioController::PlayLand(float timeInAir) {
    // An air time of exactly TIME_BEFORE_SKID already gets the skid.
    PlayRandom(timeInAir >= TIME_BEFORE_SKID ? &G::SkidLands : &G::Lands);
}

void GameAudioController::PlayMegaRampStart() {
    const int32_t character = PlayerData::CharacterSelected();
    // Both ends of the range count as female; a number outside it gets the male clips.
    const bool female = character >= FirstFemaleCharacter && character <= LastFemaleCharacter;
    PlayRandom(female ? &G::FemaleMegaRamps : &G::MaleMegaRamps);
}

void GameAudioController::PlayMegaRamp() {
    Play(&G::MegaRamp);
}
void GameAudioController::PlayGliderOpen() {
    Play(&G::GliderOpen);
}
void GameAudioController::PlayGliderClose() {
    Play(&G::GliderClose);
}
void GameAudioController::PlayCarSkid() {
    Play(&G::CarSkid);
}
void GameAudioController::PlayHelicopterRope() {
    Play(&G::HelicopterRope);
}

void GameAudioController::PlayGrind() {
    if (GameAudioController* catalogue = Catalogue()) {
        // The pick is random but sounds are stopped by clip, so it has to be remembered for
        // StopRideLoops to find it. If the list is empty CurrentGrind is null and no loop starts.
        catalogue->CurrentGrind = RandomClip(catalogue->Grinds);
        Loop(catalogue->CurrentGrind);
    }
}

// Ride loops.

void GameAudioController::StopRideLoops(std::initializer_list<ClipField> fields) {
    // Callers reach this only after finding a catalogue, so it is used without a test.
    GameAudioController* catalogue = Catalogue();
    for (const ClipField field : fields) {
        Stop(catalogue->*field);
    }
}

// Switches the ride state; false when the rider already is in it.
bool GameAudioController::Enter(RideState state) {
    // Works as a gate for the loop changes: it returns true once on entering a state, so the
    // caller must switch all its loops at that moment.
    if (m_CurrentRideState == state) {
        return false;
    }
    m_CurrentRideState = state;
    return true;
}

void GameAudioController::PlayRiding(bool onGround, PlayerState state) {
    GameAudioController* catalogue = Catalogue();
    if (!catalogue) {
        return;
    }
    // Tested before the ground, so both states silence the ride loops in the air as well.
    // ResetSounds does not pass through Enter and runs at each such call, which only stops loops
    // again.
    if (state == kDead || state == kDeathRocket) {
        ResetSounds();
    } else if (!onGround) {
        catalogue->RideInAir(state);
    } else {
        catalogue->RideOnGround(state);
    }
}

void GameAudioController::RideInAir(PlayerState state) {
    if (state == kFlying) {
        // Nested, not joined to the test above: on the second call in flight Enter returns false,
        // and a joined condition would fall through to the next branch and switch to INAIR.
        if (Enter(RideState::FLYING)) {
            StopRideLoops(
                {&G::RidePower, &G::RideNormal, &G::RideFreewheel, &G::WoodRamp, &G::CurrentGrind});
            Loop(Flying);
        }
    } else if (Enter(RideState::INAIR)) {
        // Being in the air without flying starts no loop. A clip missing from the list, here
        // RideFreewheel, is not stopped.
        StopRideLoops({&G::RideNormal, &G::RidePower, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
    }
}

void GameAudioController::RideOnGround(PlayerState state) {
    // Comes first, so on the cell before a ramp the wooden roll wins even while the rider is
    // grinding or on a hill.
    if (state == kMegaRamp || NearMegaRamp()) {
        if (Enter(RideState::MEGA_RAMP)) {
            StopRideLoops({&G::RideFreewheel, &G::RideNormal, &G::Flying, &G::CurrentGrind});
            Loop(WoodRamp);
        }
    } else if (state == kGrinding) {
        if (Enter(RideState::GRINDING)) {
            // The old grind must be stopped before PlayGrind picks a new one. Afterwards
            // CurrentGrind would name another clip, and the old loop could no longer be found.
            StopRideLoops({&G::RideFreewheel, &G::RideNormal, &G::Flying, &G::WoodRamp,
                           &G::RidePower, &G::CurrentGrind});
            PlayGrind();
        }
    } else if (state == kOnHill) {
        if (Enter(RideState::MEGA_HILL)) {
            // Starts nothing and leaves RidePower out of the list, so that loop would go on if it
            // was sounding.
            StopRideLoops(
                {&G::RideFreewheel, &G::RideNormal, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
        }
    } else if (Enter(RideState::NORMAL)) {
        // Normal riding starts no loop either; of the ride clips only RideNormal is spared.
        StopRideLoops(
            {&G::RideFreewheel, &G::RidePower, &G::Flying, &G::WoodRamp, &G::CurrentGrind});
    }
}

void GameAudioController::ResetSounds() {
    GameAudioController* catalogue = Catalogue();
    if (!catalogue) {
        return;
    }
    // From NONE the next Enter succeeds for any ride state. After a reset in the middle of a
    // grind, the next PlayRiding with the rider still grinding starts a grind loop again.
    catalogue->m_CurrentRideState = RideState::NONE;
    StopRideLoops({&G::RideFreewheel, &G::RideNormal, &G::RidePower, &G::Flying, &G::WoodRamp,
                   &G::CurrentGrind});
}

// Music.

void GameAudioController::PlayMainMusic() {
    GameAudioController* catalogue = Catalogue();
    engine::AudioSource* music = AudioManager::MusicSource();
    // If the main music is already on the source it is left alone, so repeated calls do not throw
    // it back to its beginning.
    if (!catalogue || !music || !catalogue->MainMusic || music->clip == catalogue->MainMusic) {
        return;
    }
    music->clip = catalogue->MainMusic;
    music->loop = true;
    music->Play();
}

void GameAudioController::PlayAmbientStreet() {
    GameAudioController* catalogue = Catalogue();
    engine::AudioSource* music = AudioManager::MusicSource();
    if (!catalogue || !music || !catalogue->AmbientNoise) {
        return;
    }
    // Here there is no such test: each call starts the street noise from the top.
    music->clip = catalogue->AmbientNoise;
    music->loop = true;
    music->Play();
}

void GameAudioController::PauseMusic() {
    if (engine::AudioSource* music = AudioManager::MusicSource()) {
        // Uses the source's mute switch, not its volume, so the volume set by MuteMusic or
        // SetVolume is still there when the music resumes.
        music->mute = true;
    }
}

void GameAudioController::ResumeMusic() {
    if (engine::AudioSource* music = AudioManager::MusicSource()) {
        music->mute = false;
    }
}

void GameAudioController::SetVolume(float volume) {
    engine::AudioSource* music = AudioManager::MusicSource();
    // While the music is muted a new volume is ignored, since writing it would make the music
    // audible. It is not kept for later either: UnMuteMusic sets the volume to 1.
    if (music && !AudioManager::MusicMuted) {
        music->volume = volume;
    }
}

// Silences effects and music without touching the saved switches, so ResumeFromVideo can restore
// what the player had chosen.
void GameAudioController::MuteForVideo() {
    if (AudioManager* player = Player()) {
        player->PauseSoundForVideo();
    }
}

void GameAudioController::ResumeFromVideo() {
    if (AudioManager* player = Player()) {
        player->RestoreSound();
    }
}

// Sounds that no event plays.

void GameAudioController::PlayCardFlip() {
    Play(&G::CardFlip);
}
void GameAudioController::PlayStar() {
    Play(&G::Star);
}
void GameAudioController::PlayFacebookPopupOpen() {
    Play(&G::FacebookOpen);
}
// Each kind of hit draws from its own list, and an empty list is silent.
void GameAudioController::PlayHitBus() {
    PlayRandom(&G::BusHits);
}
void GameAudioController::PlayHitSign() {
    PlayRandom(&G::SignHits);
}
void GameAudioController::PlayHitDefault() {
    PlayRandom(&G::DefaultHits);
}
void GameAudioController::PlayHitWood() {
    PlayRandom(&G::WoodHits);
}
// Neither death has a sound of its own; PlayRiding ends the ride loops once it is given the dead
// state.
void GameAudioController::PlayMaleDeath() {}
void GameAudioController::PlayFemaleDeath() {}

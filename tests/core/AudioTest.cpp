// Sound playback through the pool, timed on the frame clock with no sound device open.
#include "engine/audio/Audio.h"

#include "CoreTestSupport.h"
#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <cmath>

namespace {

using Clip = std::shared_ptr<engine::AudioClip>;

constexpr int kRate = 8000;

// The rider's states, by their fixed values.
constexpr auto kDead = static_cast<PlayerState>(0);
constexpr auto kRunning = static_cast<PlayerState>(1);
constexpr auto kFlying = static_cast<PlayerState>(2);
constexpr auto kMegaRamp = static_cast<PlayerState>(5);
constexpr auto kGrinding = static_cast<PlayerState>(9);

// A silent clip: 0.1 s is 800 zero samples. Each call gives a clip of its own, even under a
// repeated name, and the tests tell clips apart by pointer.
Clip Quiet(const std::string& name, float seconds) {
    return engine::AudioClip::FromSamples(name, std::vector<int16_t>(size_t(seconds * kRate)), 1,
                                          kRate);
}

// Frames of at most a quarter second, below the cap on a frame's time.
void Frame(double seconds) {
    // Frame(0.3) runs one frame of 0.25 s and one of 0.05 s. A single longer frame would be cut at
    // the cap, and the playback times checked below would come out short.
    constexpr double kStep = 0.25;
    for (; seconds > 1e-9; seconds -= kStep) {
        // The clock moves first, so the audio update that follows works with this frame's time.
        engine::Time::BeginFrame(std::min(seconds, kStep));
        engine::Audio::Update();
    }
}

// Builds a camera with the music source and a sound object with the clip catalogue. The sound
// player is left to StartPlayer, so that a test can save switches or add clips before it starts.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mute switches are saved in the store; an empty one keeps a switch set in one test
        // from reaching the next.
        core_test::FreshStore();
        engine::World& world = engine::World::Get();
        camera_ = &world.Create("Main Camera");
        camera_->SetTag("MainCamera");
        camera_->AddComponent<engine::Camera>();
        music = &camera_->AddComponent<engine::AudioSource>();
        // Only the code under test may start the music, so that a clip found there was put there
        // by the player or the catalogue.
        music->playOnAwake = false;
        sound_ = &world.Create("Sound");
        catalogue = &sound_->AddComponent<GameAudioController>();
        catalogue->AmbientNoise = Quiet("ambient", 5);
        catalogue->MainMusic = Quiet("music", 5);
    }
    void TearDown() override {
        engine::Destroy(*sound_);
        engine::Destroy(*camera_);
        // The world is shared by the tests. Carrying out both Destroy calls here keeps a second
        // main camera or sound object from standing beside the next test's own.
        engine::World::Get().RunDestruction();
    }

    // The sound player's first frame.
    AudioManager& StartPlayer() {
        // The saved switches take effect in this start, so a test that needs one saved has to
        // write it before calling StartPlayer.
        manager = &sound_->AddComponent<AudioManager>();
        engine::World::Get().RunStart();
        return *manager;
    }

    // The pool source that holds the clip, or -1.
    int Holding(const Clip& clip) const {
        // Gives the lowest index whose clip is the same pointer. Holding a clip does not mean
        // playing it: a stopped source may still hold one, which is why Playing asks the source as
        // well.
        for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i) {
            if (manager->PoolSource(i)->clip == clip) {
                return i;
            }
        }
        return -1;
    }

    // Whether a pool source plays the clip.
    bool Playing(const Clip& clip) const {
        const int source = Holding(clip);
        // The index is checked first, since PoolSource must not be asked for -1.
        return source >= 0 && manager->PoolSource(source)->IsPlaying();
    }

    engine::AudioSource* music = nullptr;
    GameAudioController* catalogue = nullptr;
    AudioManager* manager = nullptr;

private:
    engine::SceneObject* camera_ = nullptr;
    engine::SceneObject* sound_ = nullptr;
};

} // namespace

TEST_F(AudioTest, EleventhSoundIsDroppedUntilASourceFrees) {
    AudioManager& player = StartPlayer();
    std::vector<Clip> clips;
    for (int i = 0; i < 11; ++i) {
        // Only the first clip is short enough to end within the 0.2 s below; the other nine
        // sources stay busy for 5 s.
        clips.push_back(Quiet("effect", i == 0 ? 0.1f : 5));
        player.PlaySound(clips.back());
    }
    for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i) {
        EXPECT_EQ(Holding(clips[size_t(i)]), i);
    }
    // The eleventh sound is dropped, not queued: it is heard only because the test asks for it
    // again once source 0 is free.
    EXPECT_EQ(Holding(clips[10]), -1);
    Frame(0.2); // the first one ends
    player.PlaySound(clips[10]);
    EXPECT_EQ(Holding(clips[10]), 0);
    EXPECT_TRUE(player.PoolSource(0)->IsPlaying());
}

TEST_F(AudioTest, PausedSourcesTakeNoNewSoundAndResumeAsTheyWere) {
    AudioManager& player = StartPlayer();
    const Clip longOne = Quiet("long", 5);
    const Clip shortOne = Quiet("short", 0.1f);
    player.PlaySound(longOne);
    player.PlaySound(shortOne);
    Frame(0.2);
    player.PauseAll();
    EXPECT_TRUE(player.IsMarkedPaused(0));
    // The short clip ended after 0.1 s, so there was nothing to pause and its source stays free
    // for a new sound.
    EXPECT_FALSE(player.IsMarkedPaused(1));

    const Clip during = Quiet("during", 5);
    player.PlaySound(during);
    EXPECT_EQ(Holding(during), 1); // the finished source, never the paused one
    player.ResumeAll();
    EXPECT_FALSE(player.IsMarkedPaused(0));
    EXPECT_TRUE(player.PoolSource(0)->IsPlaying());
    // The 0.2 s played before the pause are kept: resuming goes on from there and does not start
    // the clip again.
    EXPECT_NEAR(player.PoolSource(0)->Time(), 0.2f, 1e-3f);
}

TEST_F(AudioTest, LoopingRestartsTheSourceThatHoldsTheClip) {
    AudioManager& player = StartPlayer();
    const Clip loop = Quiet("loop", 2);
    // Fills source 0, so that the loop lands in source 1 and the stop at the end can be seen to
    // leave its neighbour playing.
    player.PlaySound(Quiet("other", 5));
    player.PlaySoundLooping(loop);
    ASSERT_EQ(Holding(loop), 1);
    Frame(0.5);
    player.PlaySoundLooping(loop);
    EXPECT_EQ(Holding(loop), 1);
    // The second request rewinds source 1 from 0.5 s to 0. Without the search for the clip it
    // would take source 2 and the loop would sound twice.
    EXPECT_NEAR(player.PoolSource(1)->Time(), 0, 1e-3f);
    EXPECT_TRUE(player.PoolSource(1)->loop);
    player.StopSound(loop);
    EXPECT_FALSE(player.PoolSource(1)->IsPlaying());
    // Stopping clears the loop flag too; left set, it would make the next plain sound on this
    // source repeat.
    EXPECT_FALSE(player.PoolSource(1)->loop);
    EXPECT_TRUE(player.PoolSource(0)->IsPlaying());
}

TEST_F(AudioTest, CoinStreakRisesASemitoneACoinUpToFourteen) {
    AudioManager& player = StartPlayer();
    const Clip coin = Quiet("coin", 0.2f);
    for (int coins = 1; coins <= 17; ++coins) {
        SCOPED_TRACE(coins);
        player.PlaySoundWithIncreasingPitch(coin);
        // The first coin plays at pitch 1, the second at 2^(1/12), about 1.059. From the fifteenth
        // on the rise stays at 14 semitones, 2^(14/12) or about 2.245, so coins 16 and 17 sound
        // like 15.
        const float semitones = static_cast<float>(std::min(coins, 15) - 1);
        EXPECT_NEAR(player.PitchSource()->pitch, std::pow(2.0f, semitones / 12), 1e-4f);
        Frame(0.5);
    }
    // Coins 0.5 s apart kept the streak going; a gap of 0.9 s ends it, and the next coin counts as
    // the first of a new one.
    Frame(0.4); // 0.9 s since the last coin
    player.PlaySoundWithIncreasingPitch(coin);
    EXPECT_EQ(player.PitchSource()->pitch, 1);
    EXPECT_EQ(player.PitchCount(), 1);
}

TEST_F(AudioTest, SwitchesSetVolumesAndAreSavedAsGuardedFlags) {
    PlayerData::SetBoolSecure(AudioManager::MUSIC_MUTED, true);
    AudioManager& player = StartPlayer();
    EXPECT_TRUE(AudioManager::MusicMuted);
    // Muting acts on the volume alone: the source still gets its clip, so turning the music on
    // again needs only the volume.
    EXPECT_EQ(music->volume, 0);
    EXPECT_EQ(music->clip, catalogue->AmbientNoise); // the first frame starts the ambience

    player.MuteMusic(false);
    player.MuteSFX(true);
    EXPECT_EQ(music->volume, 1);
    // The first and last of the ten pool sources stand for the pool; the one-shot and pitch
    // sources lie outside it and have to follow the switch as well.
    for (engine::AudioSource* source : {player.PoolSource(0), player.PoolSource(9),
                                        player.OneShotSource(), player.PitchSource()}) {
        EXPECT_EQ(source->volume, 0);
    }
    EXPECT_FALSE(PlayerData::GetBoolSecure(AudioManager::MUSIC_MUTED));
    EXPECT_TRUE(PlayerData::GetBoolSecure(AudioManager::SOUND_MUTED));

    GameAudioController::MuteForVideo();
    EXPECT_EQ(music->volume, 0);
    // Resuming brings back only what the player's own switches allow: the music returns to 1,
    // while the effects, switched off above, stay at 0.
    GameAudioController::ResumeFromVideo();
    EXPECT_EQ(music->volume, 1);
    EXPECT_EQ(player.PoolSource(0)->volume, 0); // effects stay off
    player.MuteSFX(false);
    EXPECT_EQ(player.PoolSource(0)->volume, 1);
    EXPECT_FALSE(AudioManager::SFXMuted);
}

TEST_F(AudioTest, MainMusicKeepsPlayingAndAmbienceRestarts) {
    StartPlayer();
    Frame(0.3);
    EXPECT_NEAR(music->Time(), 0.3f, 1e-3f);
    // Asking for the ambience again rewinds it, even though it is already the clip in the source.
    GameAudioController::PlayAmbientStreet();
    EXPECT_NEAR(music->Time(), 0, 1e-3f);
    GameAudioController::PlayMainMusic();
    Frame(0.3);
    // A second request for the music that is already playing must leave it alone: the time reads
    // 0.3 s, not 0.
    GameAudioController::PlayMainMusic();
    EXPECT_EQ(music->clip, catalogue->MainMusic);
    EXPECT_NEAR(music->Time(), 0.3f, 1e-3f);
}

TEST_F(AudioTest, LandingPicksSkidsAfterASecondInTheAir) {
    StartPlayer();
    // With one clip in each list, whichever way the catalogue picks, the result is known.
    catalogue->Lands = {Quiet("land", 1)};
    catalogue->SkidLands = {Quiet("skid", 1)};
    GameAudioController::PlayLand(0.99f);
    // The limit is inclusive: 0.99 s still gives a plain landing, 1.0 s a skid.
    GameAudioController::PlayLand(1.0f);
    EXPECT_EQ(Holding(catalogue->Lands[0]), 0);
    EXPECT_EQ(Holding(catalogue->SkidLands[0]), 1);
}

TEST_F(AudioTest, RideLoopsFollowTheRidersStateChanges) {
    AudioManager& player = StartPlayer();
    catalogue->Flying = Quiet("flying", 2);
    catalogue->WoodRamp = Quiet("wood", 2);
    catalogue->Grinds = {Quiet("grind", 2)};
    using Ride = GameAudioController::RideState;

    GameAudioController::PlayRiding(false, kFlying);
    const int flying = Holding(catalogue->Flying);
    ASSERT_GE(flying, 0);
    EXPECT_TRUE(player.PoolSource(flying)->loop);
    // Lets the loop get away from 0, so that a restart by the repeated call would show in its
    // time.
    Frame(0.3);
    GameAudioController::PlayRiding(false, kFlying); // no change: not restarted
    EXPECT_NEAR(player.PoolSource(flying)->Time(), 0.3f, 1e-3f);

    GameAudioController::PlayRiding(true, kMegaRamp);
    EXPECT_EQ(catalogue->CurrentRideState(), Ride::MEGA_RAMP);
    EXPECT_FALSE(Playing(catalogue->Flying));
    EXPECT_TRUE(Playing(catalogue->WoodRamp));

    GameAudioController::PlayRiding(true, kGrinding);
    // The grind picked from the list is remembered, because leaving the state has to stop that
    // very clip.
    EXPECT_EQ(catalogue->CurrentGrind, catalogue->Grinds[0]);
    EXPECT_FALSE(Playing(catalogue->WoodRamp));
    EXPECT_TRUE(Playing(catalogue->CurrentGrind));

    GameAudioController::PlayRiding(true, kRunning);
    EXPECT_EQ(catalogue->CurrentRideState(), Ride::NORMAL);
    EXPECT_FALSE(Playing(catalogue->CurrentGrind));
    GameAudioController::PlayRiding(false, kFlying);
    EXPECT_TRUE(Playing(catalogue->Flying));
    // Death is reached straight from flying, so this step also shows that the flying loop is
    // stopped without a landing in between.
    GameAudioController::PlayRiding(true, kDead);
    EXPECT_EQ(catalogue->CurrentRideState(), Ride::NONE);
    EXPECT_FALSE(Playing(catalogue->Flying));
}

TEST_F(AudioTest, MissingClipsPlayNothing) {
    // The fixture fills in only the ambience and the music; the clips asked for below are null.
    AudioManager& player = StartPlayer();
    int logged = 0;
    const int handler =
        engine::Log::AddHandler([&](engine::LogType, std::string_view message, std::string_view) {
            logged += message == AudioManager::NullClipLog ? 1 : 0;
        });
    GameAudioController::PlayJump();
    GameAudioController::PlayGameOverTimer();
    GameAudioController::PlayRiding(false, kFlying);
    GameAudioController::PlayCoin(true);
    player.PlaySound(nullptr);
    // The catalogue's calls and a plain PlaySound pass over a null clip in silence. The looping
    // and one-shot calls log one line each, which makes the 2 below.
    EXPECT_EQ(logged, 0);
    player.PlaySoundLooping(nullptr);
    player.PlaySoundOneShot(nullptr);
    EXPECT_EQ(logged, 2);
    // The handler refers to the local counter, so it has to go before the test returns.
    engine::Log::RemoveHandler(handler);
    for (int i = 0; i < AudioManager::MAX_AUDIO_SOURCES; ++i) {
        EXPECT_FALSE(player.PoolSource(i)->clip);
    }
}

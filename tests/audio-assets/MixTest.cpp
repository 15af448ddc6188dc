// A busy moment of a run heard through the sound device: the music, the street, a grind, a streak
// of coins climbing in pitch, a jump off the rail and the landing, all at once, played by the
// game's own sound player.
#include "Measures.h"
#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace curbstorm::test {

namespace {

constexpr int kRate = 44100;
constexpr int kFramesPerTick = kRate / 60;
constexpr double kTick = 1.0 / 60;
constexpr auto kRunning = static_cast<PlayerState>(1);
constexpr auto kGrinding = static_cast<PlayerState>(9);

class MixTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0); // before OpenAL first reads its settings
        ASSERT_TRUE(engine::Audio::InitializeLoopback(kRate));
        engine::PreferenceStore::SetMain(std::make_unique<engine::PreferenceStore>());
        engine::World& world = engine::World::Get();
        camera_ = &world.Create("Main Camera");
        camera_->SetTag("MainCamera");
        camera_->AddComponent<engine::Camera>();
        camera_->AddComponent<engine::AudioSource>().playOnAwake = false;
        street_ = &world.Create("Street").AddComponent<engine::AudioSource>();
        street_->playOnAwake = false;
        audio_ = &world.Create("Audio");
        audio_->AddComponent<AudioManager>();
        MainSceneAudio::Assign(audio_->AddComponent<GameAudioController>());
        GameData::OptionSoundVolume = PlayerData::Sound();
        world.RunStart();
    }
    void TearDown() override {
        for (engine::SceneObject* object : {audio_, &street_->object(), camera_}) {
            engine::Destroy(*object);
        }
        engine::World::Get().RunDestruction();
        engine::Audio::Shutdown();
    }

    // One frame of the game: its time passes and its share of the mix is heard.
    void Frame() {
        engine::Time::BeginFrame(kTick);
        engine::Audio::Update();
        const std::vector<float> heard = engine::Audio::RenderLoopback(kFramesPerTick);
        mix.insert(mix.end(), heard.begin(), heard.end());
    }
    void Frames(double seconds) {
        for (double t = 0; t < seconds; t += kTick) {
            Frame();
        }
    }
    void Coins(int count, double apart) {
        for (int i = 0; i < count; ++i) {
            GameAudioController::PlayCoin(true);
            Frames(apart);
        }
    }

    engine::AudioSource* street_ = nullptr;
    std::vector<float> mix;

private:
    engine::SceneObject* camera_ = nullptr;
    engine::SceneObject* audio_ = nullptr;
};

} // namespace

TEST_F(MixTest, MusicStreetGrindCoinsAndAJumpStayUnderFullScale) {
    // The street plays on its own source here: in the game it gives way to the music, so this is
    // the louder case.
    street_->clip = GameAudioController::Instance->AmbientNoise;
    street_->loop = true;
    street_->Play();
    GameAudioController::PlayMainMusic();
    GameAudioController::PlayRiding(true, kGrinding);
    Frames(0.5);
    Coins(8, 0.1);
    GameAudioController::PlayJump();
    GameAudioController::PlayRiding(false, kRunning);
    Coins(6, 0.12);
    Frames(0.3);
    GameAudioController::PlayLand(0.6f);
    GameAudioController::PlayRiding(true, kRunning);
    Frames(0.8);

    float peak = 0;
    double sum = 0;
    for (const float s : mix) {
        peak = std::max(peak, std::abs(s));
        sum += static_cast<double>(s) * s;
    }
    const float loudness = Decibels(std::sqrt(sum / static_cast<double>(mix.size())));
    RecordProperty("peak_dBFS", std::to_string(Decibels(peak)));
    RecordProperty("rms_dBFS", std::to_string(loudness));
    EXPECT_LT(peak, 1.0f);
    // everything was heard, and the mix is not so hot that it presses on the ceiling throughout
    EXPECT_GT(loudness, -24.0f);
    EXPECT_LT(loudness, -8.0f);
}

} // namespace curbstorm::test

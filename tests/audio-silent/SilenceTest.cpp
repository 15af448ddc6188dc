// With no sound device the game plays on in silence: sounds start, pause, loop and end on the frame
// clock as they would be heard.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace curbstorm::test {

namespace {

using namespace engine;

constexpr int kRate = 48000;

// Zeroed mono samples: 0.25 s gives 12000 of them. Only the length matters here, as nothing is
// heard.
std::shared_ptr<AudioClip> Quiet(float seconds) {
    return AudioClip::FromSamples("quiet", std::vector<int16_t>(size_t(seconds * kRate)), 1, kRate);
}

// The clock moves first, so that the update finds this frame's time already passed.
void Frame(double seconds) {
    Time::BeginFrame(seconds);
    Audio::Update();
}

class SilenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 1 replaces a driver already set in the environment; with that one kept, a
        // device might open and the checks below would fail.
        setenv("ALSOFT_DRIVERS", "none", 1); // no driver by that name: no device opens
        int warnings = 0;
        // The handler holds a reference to the local count, so it has to be removed before this
        // method returns.
        const int handler = Log::AddHandler([&](LogType type, std::string_view, std::string_view) {
            warnings += type == LogType::Warning ? 1 : 0;
        });
        EXPECT_FALSE(Audio::Initialize());
        Log::RemoveHandler(handler);
        EXPECT_EQ(warnings, 1);
        EXPECT_FALSE(Audio::HasDevice());
        object_ = &World::Get().Create("sound");
        source = &object_->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Destroy(*object_);
        World::Get().RunDestruction();
        // The pause belongs to the listener, not to the source, and would otherwise hold up the
        // sounds of the next test.
        AudioListener::SetPaused(false);
    }

    AudioSource* source = nullptr;

private:
    SceneObject* object_ = nullptr;
};

} // namespace

TEST_F(SilenceTest, ClipsEndWhenTheirTimeRunsOut) {
    struct Case {
        float pitch;
        int framesPlaying; // of 0.1 s
    };
    // The clip lasts 0.25 s. At pitch 1 it stands at 0.1 and 0.2 after two frames and the third
    // carries it past the end; at pitch 2 it stands at 0.2 after one. At pitch 0.5 four frames
    // reach 0.2, and the fifth lands on 0.25, which must count as ended.
    for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{0.5f, 4}}) {
        SCOPED_TRACE(c.pitch);
        source->clip = Quiet(0.25f);
        source->pitch = c.pitch;
        source->Play();
        for (int i = 0; i < c.framesPlaying; ++i) {
            Frame(0.1);
            EXPECT_TRUE(source->IsPlaying());
        }
        // Time is the position in the clip, not the time on the clock, hence the factor of pitch.
        // It also shows that Play began again from zero after the previous case.
        EXPECT_NEAR(source->Time(), 0.1f * c.framesPlaying * c.pitch, 1e-4f);
        Frame(0.1);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(SilenceTest, LoopsOneShotsAndPauses) {
    source->clip = Quiet(0.25f);
    source->loop = true;
    source->Play();
    source->PlayOneShot(Quiet(0.5f));
    for (int i = 0; i < 7; ++i) {
        Frame(0.1);
    }
    // The one-shot of 0.5 s is over by now, so only the loop can keep the source playing.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f); // 0.7 s into a loop of 0.25 s

    AudioListener::SetPaused(true);
    Frame(0.3);
    // Had the loop run on, it would stand at 0.5 s, which wraps to 0, so the check can tell the
    // difference.
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
    AudioListener::SetPaused(false);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Time passes under the source's own pause too, and must not move the position.
    Frame(0.3);
    source->UnPause();
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);

    source->loop = false;
    // From 0.2 a frame of 0.1 s passes the end at 0.25, and without the loop the sound stops
    // there.
    source->SetTime(0.2f);
    Frame(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SilenceTest, EveryCallWorksWithoutADevice) {
    AudioListener::SetVolume(0.5f);
    AudioListener::SetLowPass(true, 800);
    EXPECT_TRUE(AudioListener::LowPassEnabled());
    EXPECT_FLOAT_EQ(AudioListener::LowPassCutoff(), 800);
    AudioListener::SetLowPass(false);
    // There is no loopback device to render from, so the mix comes back empty rather than as 64
    // frames of silence.
    EXPECT_TRUE(Audio::RenderLoopback(64).empty());
    source->PlayOneShot(Quiet(0.1f), 2);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Shutting down must work with no device open, and the source is still alive: TearDown
    // destroys it only afterwards.
    Audio::Shutdown();
}

} // namespace curbstorm::test

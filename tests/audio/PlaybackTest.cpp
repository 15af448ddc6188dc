/*
 * Plays tones through a loopback device and judges sources by the mix that comes out. Listen
 * renders a stretch of the mix and thereby moves the device's sounds on; Audio::Update then lets
 * sources notice ended sounds and take up changed fields such as volume or loop. Sounds that the
 * device doesn't carry follow the frame clock instead, so tests with such sounds also call
 * Time::BeginFrame before the update. The fixture gives each test a new device and source and
 * resets the listener afterwards.
 */
#include "AudioScene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace curbstorm::test {

namespace {

using PlaybackTest = AudioScene;

// An RMS bound of -80 dBFS.
constexpr float kSilence = 1e-4f;

} // namespace

TEST_F(PlaybackTest, PlayedClipIsHeardUntilItEnds) {
    source->clip = Tone(440, 0.25f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Loudness(Listen(0.05f)), kSilence);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    const std::vector<float> heard = Listen(0.1f);
    // The tone swings to about 0.49 of full scale, an RMS of about 0.35, so 0.1 leaves room for
    // what the mixer takes off.
    EXPECT_GT(Loudness(heard), 0.1f);
    EXPECT_NEAR(Frequency(heard), 440, 15);
    EXPECT_NEAR(source->Time(), 0.1f, 0.02f);

    // Together with the 0.1 s above this makes 0.3 s, past the clip's end at 0.25.
    Listen(0.2f);
    Audio::Update();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Loudness(Listen(0.05f)), kSilence);
}

TEST_F(PlaybackTest, PitchScalesFrequencyAndSpeed) {
    source->clip = Tone(440, 1);
    for (const float pitch : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        source->pitch = pitch;
        // Each round starts the clip from the beginning, so the position below counts only the
        // 0.02 and 0.2 s heard since: at pitch 2 that is 0.44 s into the clip.
        source->Play();
        Listen(0.02f); // past the start
        EXPECT_NEAR(Frequency(Listen(0.2f)), 440 * pitch, 20 * pitch);
        EXPECT_NEAR(source->Time(), 0.22f * pitch, 0.02f);
    }
    source->pitch = 2;
    source->Play();
    Listen(0.55f); // a second of sound at twice the speed
    Audio::Update();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PlaybackTest, LoopKeepsGoing) {
    source->clip = Tone(440, 0.1f);
    source->loop = true;
    source->Play();
    // Five rounds of a 0.1 s clip, which would have ended after the first without the loop.
    for (int i = 0; i < 5; ++i) {
        Listen(0.1f);
        Audio::Update();
    }
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(Loudness(Listen(0.1f)), 0.1f);
    source->loop = false; // read again at the next update: the clip ends this time round
    Audio::Update();
    // At most one round of 0.1 s is left, so 0.15 s is enough to reach the end.
    Listen(0.15f);
    Audio::Update();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PlaybackTest, OneShotLaysOverThePlayingClip) {
    source->clip = Tone(300, 1);
    source->Play();
    source->PlayOneShot(Tone(2000, 0.3f), 0.5f);
    const std::vector<float> both = Listen(0.2f);
    // Strength comes to about half a sine's amplitude, and the two pitches lie far enough apart to
    // be measured separately in one mix.
    EXPECT_GT(Strength(both, 300), 0.05f);
    EXPECT_GT(Strength(both, 2000), 0.02f);
    EXPECT_LT(Strength(both, 2000), Strength(both, 300)); // at half the volume

    source->Play(); // restarts the clip and leaves the one-shot alone
    // The one-shot has played 0.2 of its 0.3 s, so it can still be heard in these 0.05 s. The next
    // 0.1 s takes it past its end, while the restarted clip goes on.
    EXPECT_GT(Strength(Listen(0.05f), 2000), 0.02f);
    Listen(0.1f);
    Audio::Update();
    const std::vector<float> after = Listen(0.1f);
    EXPECT_GT(Strength(after, 300), 0.05f);
    EXPECT_LT(Strength(after, 2000), 0.002f);

    source->Stop();
    source->PlayOneShot(Tone(2000, 0.3f));
    EXPECT_TRUE(source->IsPlaying()); // a one-shot alone counts as playing
}

TEST_F(PlaybackTest, VolumeMuteAndMasterVolume) {
    // The mixer glides to a new gain, so each change settles before it is measured.
    auto settled = [] {
        Listen(0.05f);
        return Loudness(Listen(0.1f));
    };
    source->clip = Tone(440, 2);
    source->Play();
    // Later measurements are divided by this one, so the mixer's own gain cancels out. The four
    // measurements use 0.6 s of the 2 s clip, which therefore can't end in between.
    const float full = settled();
    source->volume = 0.5f;
    // A source's volume is a plain field and takes effect at the update; the listener's volume
    // below is set by a call and needs none.
    Audio::Update();
    EXPECT_NEAR(settled() / full, 0.5f, 0.03f);
    AudioListener::SetVolume(0.5f);
    // Both volumes multiply: 0.5 × 0.5.
    EXPECT_NEAR(settled() / full, 0.25f, 0.03f);
    source->mute = true;
    Audio::Update();
    EXPECT_LT(settled(), kSilence);
    EXPECT_TRUE(source->IsPlaying()); // muted, not stopped
}

TEST_F(PlaybackTest, PausesSilenceAndResume) {
    source->clip = Tone(440, 1);
    source->Play();
    Listen(0.1f);

    AudioListener::SetPaused(true);
    EXPECT_LT(Loudness(Listen(0.2f)), kSilence);
    // The 0.2 s rendered under the pause don't count. Unlike the source's own pause further down,
    // the listener's leaves IsPlaying true.
    EXPECT_NEAR(source->Time(), 0.1f, 0.02f);
    EXPECT_TRUE(source->IsPlaying());
    source->PlayOneShot(Tone(2000, 0.2f)); // waits for the listener
    EXPECT_LT(Loudness(Listen(0.1f)), kSilence);
    AudioListener::SetPaused(false);
    const std::vector<float> resumed = Listen(0.1f);
    EXPECT_GT(Strength(resumed, 440), 0.05f);
    EXPECT_GT(Strength(resumed, 2000), 0.05f);

    // About half of the one-shot is still to come, so this pause has to hold it as well as the
    // clip.
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Loudness(Listen(0.1f)), kSilence);
    AudioListener::SetPaused(true);
    AudioListener::SetPaused(false); // the source's own pause stays
    EXPECT_LT(Loudness(Listen(0.1f)), kSilence);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(Loudness(Listen(0.1f)), 0.1f);
}

TEST_F(PlaybackTest, LowPassCutsHighsAndKeepsLows) {
    struct Case {
        float hz;
        float minRatio;
        float maxRatio;
    };
    // Each pair bounds the filtered strength against the open one: 8000 Hz must fall to a quarter
    // or less, while 200 Hz keeps at least 0.8 of its strength.
    for (const Case& c : {Case{8000, 0, 0.25f}, Case{200, 0.8f, 1.05f}}) {
        SCOPED_TRACE(c.hz);
        source->clip = Tone(c.hz, 1);
        source->loop = true;
        source->Play();
        Listen(0.05f);
        const float open = Strength(Listen(0.2f), c.hz);
        AudioListener::SetLowPass(true);
        Listen(0.05f);
        const float muffled = Strength(Listen(0.2f), c.hz);
        EXPECT_GE(muffled / open, c.minRatio);
        EXPECT_LE(muffled / open, c.maxRatio);
        AudioListener::SetLowPass(false);
        Listen(0.05f);
        // Turning the filter off must bring the tone back to within 5% of its first strength.
        EXPECT_NEAR(Strength(Listen(0.2f), c.hz) / open, 1, 0.05f);
    }
    AudioListener::SetLowPass(true);
    source->PlayOneShot(Tone(8000, 0.5f)); // a source taken from the pool later is muffled too
    // Ends the loop and the first one-shot, so the second is the only sound left to measure.
    source->Stop();
    source->PlayOneShot(Tone(8000, 0.5f));
    Listen(0.05f);
    EXPECT_LT(Strength(Listen(0.2f), 8000), 0.03f);
}

TEST_F(PlaybackTest, MoreSoundsThanSourcesStillEndOnTime) {
    const auto clip = Tone(440, 0.2f);
    for (int i = 0; i < 3 * 32; ++i) {
        // The volume is tiny because 96 copies sound in step: together they reach about 96 × 0.01
        // × 0.49, or 0.47 of full scale.
        source->PlayOneShot(clip, 0.01f);
    }
    EXPECT_TRUE(source->IsPlaying());
    Listen(0.1f);
    // The clock moves by as much as was just rendered, so sounds with and without a device source
    // keep the same time. After 0.1 s the 0.2 s clip still plays; after 0.25 s all copies must
    // have ended.
    Time::BeginFrame(0.1);
    Audio::Update();
    EXPECT_TRUE(source->IsPlaying());
    Listen(0.15f);
    Time::BeginFrame(0.15);
    Audio::Update();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PlaybackTest, DisablingStopsAndEnablingPlaysOnAwake) {
    source->clip = Tone(440, 1);
    source->Play();
    source->PlayOneShot(Tone(2000, 1));
    // Deactivating the object must end the clip and the one-shot alike.
    Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Loudness(Listen(0.1f)), kSilence);
    source->Play(); // an inactive source plays nothing
    EXPECT_FALSE(source->IsPlaying());
    Object().SetActive(true); // plays on awake
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(Loudness(Listen(0.1f)), 0.1f);
    source->playOnAwake = false;
    // With playOnAwake off, enabling starts nothing, which shows that disabling stopped the sound
    // for good and didn't just pause it.
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(PlaybackTest, StereoClipsAndShutdownMidSound) {
    source->clip = Tone(440, 0.3f, 2);
    source->Play();
    EXPECT_GT(Loudness(Listen(0.1f)), 0.1f);
    // TearDown shuts the device down once more, so a second call must do no harm.
    Audio::Shutdown(); // the sound goes on in silence, from where it was
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1f, 0.02f);
    // With the device gone only the clock moves the sound: 0.1 s heard plus 0.25 s passes the end
    // at 0.3.
    Time::BeginFrame(0.25);
    Audio::Update();
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace curbstorm::test

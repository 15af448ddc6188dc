/*
 * Checks the two ways to a clip: loading a Vorbis file by its resource path and building one from
 * samples in memory. The fixture lays out a temporary resource folder once for the whole suite and
 * points Resources at it, and the tests then load by paths without an extension. Loaded clips stay
 * cached between tests, so a test that depends on how a clip is first loaded needs a file name of
 * its own. Input that can't become a clip has to give null, and a failed load must log an error as
 * well.
 */
#include "AudioScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace curbstorm::test {

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A resource folder holding the packaged tone (0.25 s of 440 Hz, mono, 44.1 kHz), a cut copy of
// it and a file that is no sound at all.
class ClipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        root_ = fs::temp_directory_path() / ("curbstorm-clips-" + std::to_string(getpid()));
        fs::create_directories(root_ / "Sounds");
        const fs::path tone = fs::path(__FILE__).parent_path() / "Resources/Sounds/Tone.ogg";
        fs::copy_file(tone, root_ / "Sounds/Tone.ogg", fs::copy_options::overwrite_existing);
        // Loaded first with a device open: each test's clip is cached for the whole program.
        fs::copy_file(tone, root_ / "Sounds/OnDevice.ogg", fs::copy_options::overwrite_existing);
        const auto bytes = ReadFileBytes(tone).value_or(std::vector<uint8_t>{});
        // The cut copy keeps the true beginning of the sound and breaks off after 200 bytes, while
        // the noise below is wrong from its first byte, so loading has to fail at different
        // stages.
        Write("Sounds/Cut.ogg", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 200));
        Write("Sounds/Noise.ogg", std::vector<uint8_t>(3000, 0x5a));
        Write("Sounds/Empty.ogg", {});
        Resources::SetRoot(root_);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it. The folder must exist already.
    static void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(root_ / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    // Static because the suite's set-up and tear-down are static: one folder serves all the tests.
    static inline fs::path root_;
};

} // namespace

TEST_F(ClipTest, LoadsAPackagedVorbisSoundOnce) {
    const auto clip = AudioClip::Load("Sounds/Tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 44100);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    // Compares magnitudes, since the furthest swing may be a negative one. The values widen to
    // int, so even -32768 has a valid magnitude.
    const auto loudest =
        std::max_element(clip->Samples().begin(), clip->Samples().end(),
                         [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    // 16384 is half of full scale; the margin allows for lossy coding.
    EXPECT_NEAR(std::abs(*loudest), 16384, 1500);
    // Compares the pointers: the second load must hand back the same clip, not an equal one.
    EXPECT_EQ(AudioClip::Load("Sounds/Tone"), clip);
}

// The device's copy stands for the samples, which come back from the file when asked for, and a
// device opened afresh gets them again.
TEST_F(ClipTest, ClipLoadedOnADeviceStillPlaysOnAFreshOne) {
    // The final 0 leaves a driver already chosen in the environment as it is.
    setenv("ALSOFT_DRIVERS", "null", 0);
    ASSERT_TRUE(Audio::InitializeLoopback(kRate));
    const auto clip = AudioClip::Load("Sounds/OnDevice");
    ASSERT_TRUE(clip);
    // The tone is mono, so samples and frames are equal in number.
    EXPECT_EQ(clip->Samples().size(), clip->SampleFrames());
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    const auto loudest =
        std::max_element(clip->Samples().begin(), clip->Samples().end(),
                         [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_NEAR(std::abs(*loudest), 16384, 1500);

    // Opens a new device while the clip is still held. What the first device had of the sound is
    // of no use here, so hearing the tone below proves that the samples were handed over again.
    ASSERT_TRUE(Audio::InitializeLoopback(kRate));
    SceneObject& object = World::Get().Create("sound");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.Play();
    const std::vector<float> heard = Listen(0.1f);
    EXPECT_GT(Loudness(heard), 0.1f);
    EXPECT_NEAR(Frequency(heard), 440, 15);
    Destroy(object);
    World::Get().RunDestruction();
    Audio::Shutdown();
}

TEST_F(ClipTest, BadFilesGiveNullAndAnError) {
    for (const char* path :
         {"Sounds/Missing", "Sounds/Cut", "Sounds/Noise", "Sounds/Empty", "../outside"}) {
        SCOPED_TRACE(path);
        // The count runs on for the whole program, so only its growth tells that this load logged
        // an error.
        const uint64_t errors = Log::ErrorCount();
        EXPECT_FALSE(AudioClip::Load(path));
        EXPECT_GT(Log::ErrorCount(), errors);
    }
}

TEST_F(ClipTest, SamplesMustMakeWholeFramesOfOneOrTwoChannels) {
    struct Case {
        size_t samples;
        int channels;
        int rate;
        bool made;
    };
    // 4801 samples in two channels would leave half a frame, and a rate of 0 gives no length. No
    // samples at all are allowed and make a clip of length 0.
    const Case cases[] = {
        {4800, 1, 48000, true},  {4800, 2, 48000, true},  {4801, 2, 48000, false},
        {4800, 3, 48000, false}, {4800, 0, 48000, false}, {4800, 1, 0, false},
        {0, 1, 48000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.samples << " " << c.channels << " " << c.rate);
        const auto clip =
            AudioClip::FromSamples("s", std::vector<int16_t>(c.samples), c.channels, c.rate);
        ASSERT_EQ(clip != nullptr, c.made);
        if (clip) {
            // Samples are shared out among the channels first: 4800 at 48 kHz last 0.1 s in mono
            // but 0.05 s in stereo.
            EXPECT_NEAR(clip->Length(), c.samples / float(c.channels) / c.rate, 1e-6f);
        }
    }
}

} // namespace curbstorm::test

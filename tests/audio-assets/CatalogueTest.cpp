// The packaged sounds of the game scene's catalogue, decoded as the game decodes them.
#include "Measures.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace curbstorm::test {

namespace {

constexpr int kRate = 44100;
// Bound for the largest single sample of a clip, in either direction: 0.891 × 32768 is about
// 29196.
constexpr float kPeakLimit = 0.891f; // -1 dBFS
// In dB to either side of the target, so a one-shot effect passes from -19.5 to -16.5 dBFS.
constexpr float kLevelTolerance = 1.5f;
constexpr float kEffectLoudness = -18;
// A share of full scale: a first or last sample may lie at most 327 steps of 32768 from zero.
constexpr float kQuietEnd = 0.01f;
constexpr float kLongestOneShot = 3;
// A ratio, not a level: the step over the seam must stay below four times the RMS of the steps
// around it.
constexpr float kSmoothSeam = 4;

// Everything that plays round and round, by field, with its loudness (dBFS); all else is a one-shot
// effect. The rider's loops, the music and the street sit under the effects, the buses' engines
// lower still, since several may run at once.
const std::map<std::string, float> kLoops = {
    {"ScoreTally", -18}, {"GameOverTimer", -18},  {"RideNormal", -20}, {"RideFreewheel", -20},
    {"RidePower", -20},  {"Flying", -20},         {"WoodRamp", -20},   {"Grinds", -20},
    {"BusMovings", -24}, {"BusStationarys", -24}, {"MainMusic", -20},  {"AmbientNoise", -22},
};

// Records a failure and still returns the null clip: ASSERT_TRUE cannot be used in a function that
// returns a value. Callers therefore test the result and pass on to the next clip, so one bad file
// doesn't hide the others.
std::shared_ptr<engine::AudioClip> Loaded(const PackagedClip& clip) {
    auto loaded = engine::AudioClip::Load(clip.path);
    EXPECT_TRUE(loaded) << clip.path << " is missing or no Vorbis sound";
    return loaded;
}

} // namespace

TEST(CatalogueTest, NamesEveryFieldOnceAndEachClipIsPackaged) {
    std::set<std::string> names;
    const auto singles = MainSceneAudio::Singles();
    const auto lists = MainSceneAudio::Lists();
    for (size_t i = 0; i < singles.size(); ++i) {
        // One set takes the names of singles and lists alike, so no name may stand for both. The
        // other tests look a clip up in kLoops by this name alone.
        EXPECT_TRUE(names.insert(singles[i].name).second) << singles[i].name;
        for (size_t j = 0; j < i; ++j) {
            // Compares pointers to members: two entries with different names could still aim at
            // the same field, and one clip would then overwrite the other.
            EXPECT_NE(singles[i].field, singles[j].field) << singles[i].name;
        }
    }
    for (size_t i = 0; i < lists.size(); ++i) {
        EXPECT_TRUE(names.insert(lists[i].name).second) << lists[i].name;
        EXPECT_GE(lists[i].count, 1) << lists[i].name;
        for (size_t j = 0; j < i; ++j) {
            EXPECT_NE(lists[i].field, lists[j].field) << lists[i].name;
        }
    }
    // the catalogue's 44 single clips and 16 lists
    EXPECT_EQ(singles.size(), 44u);
    EXPECT_EQ(lists.size(), 16u);

    engine::SceneObject& object = engine::World::Get().Create("Audio");
    GameAudioController& catalogue = object.AddComponent<GameAudioController>();
    // The real assignment runs on a real component, and each field is read back through the
    // catalogue's own member pointer.
    MainSceneAudio::Assign(catalogue);
    for (const auto& single : singles) {
        EXPECT_TRUE(catalogue.*single.field) << single.name;
    }
    for (const auto& list : lists) {
        EXPECT_EQ((catalogue.*list.field).size(), static_cast<size_t>(list.count)) << list.name;
    }
    // The world is shared by the whole program, so the object is removed before other tests run.
    engine::Destroy(object);
    engine::World::Get().RunDestruction();
}

TEST(CatalogueTest, EveryClipIsLevelledAndNeverNearFullScale) {
    for (const PackagedClip& packaged : PackagedClips()) {
        SCOPED_TRACE(packaged.path);
        const auto clip = Loaded(packaged);
        if (!clip) {
            continue;
        }
        EXPECT_EQ(clip->Frequency(), kRate);
        EXPECT_LE(Peak(clip->Samples()), kPeakLimit);
        // Looked up by field, so all clips of a list share one target: those of BusMovings must
        // lie between -25.5 and -22.5 dBFS. A field missing from kLoops is held to the effects'
        // -18.
        const auto loop = kLoops.find(packaged.field);
        const float loudness = loop == kLoops.end() ? kEffectLoudness : loop->second;
        EXPECT_NEAR(GatedLoudness(clip->Samples()), loudness, kLevelTolerance);
    }
}

TEST(CatalogueTest, OneShotsAreShortAndStartAndEndInSilence) {
    for (const PackagedClip& packaged : PackagedClips()) {
        // The loop test skips on the opposite condition, so each packaged clip falls under exactly
        // one of the two.
        if (kLoops.contains(packaged.field)) {
            continue;
        }
        SCOPED_TRACE(packaged.path);
        const auto clip = Loaded(packaged);
        if (!clip) {
            continue;
        }
        const auto& samples = clip->Samples();
        EXPECT_LT(clip->Length(), kLongestOneShot);
        // Samples are interleaved: in a stereo clip this is the first channel's first sample, and
        // the check below takes the last channel's last.
        EXPECT_LT(std::abs(Level(samples.front())), kQuietEnd);
        EXPECT_LT(std::abs(Level(samples.back())), kQuietEnd);
    }
}

TEST(CatalogueTest, LoopsRunOnAcrossTheirSeam) {
    for (const PackagedClip& packaged : PackagedClips()) {
        if (!kLoops.contains(packaged.field)) {
            continue;
        }
        SCOPED_TRACE(packaged.path);
        if (const auto clip = Loaded(packaged)) {
            // SeamStep counts 2048 frames back from the end, so a loop must hold at least that
            // many, about 46 ms at 44.1 kHz.
            EXPECT_LT(SeamStep(*clip), kSmoothSeam);
        }
    }
}

TEST(CatalogueTest, TheMusicIsAStereoPieceOfOverAMinute) {
    const auto music = engine::AudioClip::Load("Audio/MainMusic");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->Channels(), 2);
    EXPECT_GE(music->Length(), 60.0f);
}

} // namespace curbstorm::test

// The scheduler picks by place, sub-theme and speed bucket, and never hangs on a list it cannot
// use.
#include "RunFixture.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "run/QLTile.h"

using namespace run_test;
using M = TRSegmentManager;

namespace {

// Runs the scheduler on hand-made lists. A test fills the static lists, calls SortSegments to
// spread them over the speed buckets, and asks Next what would be queued; a list changed without
// sorting again does not reach the buckets.
class SegmentSchedulerTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        for (M::SegmentList* list :
             {&M::CitySegments, &M::ParkSegments, &M::BoostSegments, &M::GliderSegments,
              &M::GliderSegments2, &M::FromParkTransitionSegments, &M::FromCityTransitionSegments,
              &M::MegaRampSegments, &M::TutorialSegments}) {
            list->clear();
        }
        // The glide timer starts at 0, so with 1000 to wait no mega ramp falls due unless a test
        // moves the timer itself.
        M::TimeBetweenGlides = 1000;
        M::timeSinceTransition = 0;
        M::HasSortedLists = true; // keep the glide time set here
        // Sorting the emptied lists also clears the buckets that an earlier test may have filled.
        M::SortSegments();
    }

    // A limit of 0 for `hi` means no upper limit. Each segment has a single tile, so one queued
    // tile stands for one segment.
    static M::Segment Make(const std::string& name, float lo = 0, float hi = 0) {
        auto segment = std::make_shared<M::TRSegment>();
        segment->Name = name;
        auto tile = std::make_shared<QLTile>();
        tile->Name = name + " tile";
        segment->Definitions = {tile};
        segment->MinSpawnDistance = lo;
        segment->MaxSpawnDistance = hi;
        return segment;
    }

    // The segment of the next queued tile, taken from the queue.
    static std::string Next() {
        // Asks for one segment and empties the queue afterwards, so each call shows a fresh
        // choice. Timers, locks and flags changed by the choice stay, and several tests build on
        // that. The fallback straight has no segment name, so its tile name is returned instead.
        M::AddSegments(1);
        if (GameData::TileSpawnList.empty()) {
            return "";
        }
        const std::string name = GameData::TileSpawnList.front()->Segment.empty()
                                     ? GameData::TileSpawnList.front()->Name
                                     : GameData::TileSpawnList.front()->Segment;
        GameData::TileSpawnList.clear();
        return name;
    }
};

} // namespace

TEST_F(SegmentSchedulerTest, SpeedsFallIntoBuckets) {
    // A speed as high as 0.95 lands in bucket 0 again, not in the highest bucket.
    const std::vector<std::pair<float, size_t>> cases{{0.4f, 0},  {0.45f, 0}, {0.5f, 1},
                                                      {0.62f, 4}, {0.8f, 7},  {0.95f, 0}};
    for (const auto& [speed, bucket] : cases) {
        EXPECT_EQ(M::BucketFor(speed), bucket) << speed;
    }
    M::CitySegments = {Make("Fast", 0.6f, 0), Make("Slow", 0, 0.5f)};
    M::SortSegments();
    // "Fast" has a lower limit of 0.6 and no upper one, which gives buckets 3 and up; "Slow" ends
    // at 0.5, which gives buckets 0 and 1. Bucket 2 therefore holds neither.
    for (size_t b = 0; b < M::BucketCount; ++b) {
        const auto& bucket = M::SortedCitySegments[b];
        const bool fast =
            std::any_of(bucket.begin(), bucket.end(), [](auto& s) { return s->Name == "Fast"; });
        const bool slow =
            std::any_of(bucket.begin(), bucket.end(), [](auto& s) { return s->Name == "Slow"; });
        EXPECT_EQ(fast, b >= 3) << b;
        EXPECT_EQ(slow, b <= 1) << b;
    }
}

TEST_F(SegmentSchedulerTest, AListWithNothingUsableQueuesTheEmptyStraight) {
    EXPECT_EQ(Next(), "Straight empty");
    M::CitySegments = {Make("Locked"), Make("Also locked")};
    M::SortSegments();
    // Locking after the sort works because the buckets share the segment objects with the list, so
    // no new sort is needed.
    for (const auto& segment : M::CitySegments) {
        segment->CanUseSegment = false;
    }
    EXPECT_EQ(Next(), "Straight empty");
    // With one of two segments locked, the choice must come out at the usable one whichever it
    // tries first.
    M::CitySegments[1]->CanUseSegment = true;
    EXPECT_EQ(Next(), "Also locked");
}

TEST_F(SegmentSchedulerTest, EmptyBucketFallsBackToTheFirst) {
    M::CitySegments = {Make("Slow only", 0, 0.45f)};
    M::SortSegments();
    // Speed 0.8 belongs to bucket 7, where a segment limited to 0.45 is missing, so the choice
    // falls back to bucket 0.
    GameData::PlayerSpawnSpeed = 0.8f;
    EXPECT_EQ(Next(), "Slow only");
}

TEST_F(SegmentSchedulerTest, EarnedFlightComesFirstWhenItsBucketHoldsOne) {
    M::CitySegments = {Make("City")};
    M::BoostSegments = {Make("Boost")};
    M::SortSegments();
    GameData::SpawnFlightTiles = true; // no glider segments: the next rule decides
    GameData::SpawnBoostTiles = true;
    EXPECT_EQ(Next(), "Boost");
    // SpawnFlightTiles is still on, so "City" shows that an earned flight with no segments does
    // not block the ordinary choice.
    GameData::SpawnBoostTiles = false;
    EXPECT_EQ(Next(), "City");
}

TEST_F(SegmentSchedulerTest, ParkLeadsThroughATransitionToTheMegaRamp) {
    M::ParkSegments = {Make("Park")};
    M::CitySegments = {Make("City")};
    M::FromParkTransitionSegments = {Make("Out of the park")};
    M::MegaRampSegments = {Make("Mega ramp")};
    M::SortSegments();
    GameData::CurrentSubTheme = enCellSubTheme::Park;
    // Makes the glide due at once. In the park that first brings a transition out, and the ramp
    // has to wait until the sub-theme is the city.
    M::timeSinceGlider = M::TimeBetweenGlides;
    EXPECT_EQ(Next(), "Out of the park");
    EXPECT_TRUE(M::transitionedFromPark);
    EXPECT_EQ(Next(), "Park");
    // No rider crosses the transition here, so the test changes the sub-theme itself.
    GameData::CurrentSubTheme = enCellSubTheme::City;
    EXPECT_EQ(Next(), "Mega ramp");
    EXPECT_FALSE(GameData::CanUpdateGlider);
    // Queuing the ramp also draws the next waiting time from its range and restarts the glide
    // timer.
    EXPECT_GE(M::TimeBetweenGlides, M::MinGlideTime);
    EXPECT_LE(M::TimeBetweenGlides, M::MaxGlideTime);
    EXPECT_EQ(M::timeSinceGlider, 0);
}

// The ramp is due and the rider is already in the city, yet it still depends on a way out of the
// park being in the lists.
TEST_F(SegmentSchedulerTest, WithoutATransitionOutOfTheParkNoMegaRampComes) {
    M::CitySegments = {Make("City")};
    M::MegaRampSegments = {Make("Mega ramp")};
    M::SortSegments();
    M::timeSinceGlider = M::TimeBetweenGlides;
    EXPECT_EQ(Next(), "City");
}

TEST_F(SegmentSchedulerTest, TransitionsComeEvery30sWhenBothKindsExist) {
    M::CitySegments = {Make("City")};
    M::FromCityTransitionSegments = {Make("To the park")};
    M::SortSegments();
    M::timeSinceTransition = M::TimeBetweenTransitions;
    EXPECT_EQ(Next(), "City");
    // The timer is not touched between the two calls: the refused transition left it full, and the
    // opposite kind of segment was all that was wanting.
    M::FromParkTransitionSegments = {Make("To the city")};
    M::SortSegments();
    EXPECT_EQ(Next(), "To the park");
    EXPECT_EQ(M::timeSinceTransition, 0);
}

TEST_F(SegmentSchedulerTest, NoTutorialSegmentsSwitchTheTutorialToTheCity) {
    M::CitySegments = {Make("City")};
    M::SortSegments();
    // The scheduler itself writes the sub-theme when it finds no tutorial segments, so later
    // choices stay with the city.
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    EXPECT_EQ(Next(), "City");
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
}

TEST_F(SegmentSchedulerTest, ALockedSegmentWaitsItsTimeOfPlay) {
    M::CitySegments = {Make("Rare")};
    M::CitySegments[0]->TimeUntilNextAllowed = 5;
    M::SortSegments();
    EXPECT_EQ(Next(), "Rare");
    EXPECT_FALSE(M::CitySegments[0]->CanUseSegment);
    EXPECT_EQ(Next(), "Straight empty");
    constexpr double kFrame = 1.0 / 60;
    // 360 frames of 1/60 s make 6 s of play, just over the 5 s lock. Each frame's time is set
    // before the routines resume, since the unlocking routine counts by it.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        engine::Time::BeginFrame(kFrame);
        engine::RoutineScheduler::Get().ResumeFrameRoutines();
    }
    EXPECT_TRUE(M::CitySegments[0]->CanUseSegment);
}

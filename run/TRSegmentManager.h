#pragma once
// The segment scheduler: the level's segments in nine lists by place, each sorted into eight speed
// buckets, and the choice of the next segment by the run's situation (a glider or boost section
// just earned, a mega ramp when its time has come, a transition every 30 s, else the sub-theme's
// list). The chosen segment's tiles go to the back of GameData::TileSpawnList.
//
//     TRSegmentManager::AddSegments(1);
#include "engine/scene/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLTile;

class TRSegmentManager {
public:
    class TRSegment {
    public:
        std::string Name;
        std::vector<std::shared_ptr<QLTile>> Definitions; // in course order
        bool CanUseSegment = true;
        float TimeUntilNextAllowed = 0; // 0 or less: never locked
        float MinSpawnDistance = 0;     // despite the names, run speeds
        float MaxSpawnDistance = 10;    // 0: no upper bound

        // Locks the segment for that much game time; run on a scene behaviour.
        static engine::Routine LockSegmentForTime(std::shared_ptr<TRSegment> segment,
                                                  float seconds);
    };
    using Segment = std::shared_ptr<TRSegment>;
    using SegmentList = std::vector<Segment>;
    static constexpr size_t BucketCount = 8;
    using Buckets = std::array<SegmentList, BucketCount>;

    static constexpr float StartMinGlideTime = 1;
    static constexpr float StartMaxGlideTime = 120;
    static constexpr float MinGlideTime = 60;
    static constexpr float MaxGlideTime = 180;
    static constexpr float TimeBetweenTransitions = 30;
    // Draws from one list before it is judged to hold no usable segment.
    static constexpr int32_t MaxDraws = 64;
    static constexpr std::array<float, BucketCount> spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f,
                                                                0.65f, 0.7f, 0.75f, 0.8f};

    static inline bool spawnGlideTiles = false;
    static inline bool spawnBoostTiles = false;
    static inline bool transitionedFromPark = false;
    static inline float timeSinceGlider = 0;
    static inline float timeSinceTransition = 0;
    static inline float TimeBetweenGlides = 120;
    static inline bool HasSortedLists = false;

    static inline Buckets SortedCitySegments, SortedParkSegments, SortedBoostSegments,
        SortedGliderSegments, SortedGliderSegments2, SortedFromParkTransitionSegments,
        SortedFromCityTransitionSegments, SortedMegaRampSegments, SortedTutorialSegments;
    static inline SegmentList CitySegments, ParkSegments, BoostSegments, GliderSegments,
        GliderSegments2, FromParkTransitionSegments, FromCityTransitionSegments, MegaRampSegments,
        TutorialSegments;

    static void AddSegments(int32_t numSegments);
    static void Update();
    static void ResetData();
    static void SortSegments();
    // The bucket of a spawn speed: the first whose speed is at least it; above 0.8, bucket 0.
    static size_t BucketFor(float spawnSpeed);

private:
    static const SegmentList* ChooseList(size_t bucket);
    static const SegmentList* SpecialList(size_t bucket);
    static const SegmentList* GlideList(size_t bucket);
    static const SegmentList* TransitionList(size_t bucket);
    static const SegmentList* SubThemeList(size_t bucket);
    static Segment Draw(const SegmentList& list);
    static void Queue(const Segment& segment);
    static void StartLock(const Segment& segment);
};

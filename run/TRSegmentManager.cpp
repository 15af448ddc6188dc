/*
 * Chooses the next course segments and appends their tiles to GameData::TileSpawnList. AddSegments
 * sorts the segment lists by spawn speed when first needed, turns the current spawn speed into a
 * bucket, then for each segment picks a list with ChooseList and an unlocked entry with Draw.
 * Update counts the time since the last glide and the last transition, which decides when those
 * lists are due. Choosing such a list resets its timers, so ChooseList must run just once for each
 * segment wanted.
 */
#include "run/TRSegmentManager.h"

#include "core/GameData.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "player/GamePlayer.h"
#include "run/QLTile.h"
#include "run/csTottergo.h"
#include "run/enCellSubTheme.h"

namespace {

using M = TRSegmentManager;

// A segment enters each bucket whose speed lies in its range, both ends included, and a maximum of
// 0 means no upper limit. With 20 to 40 it enters the buckets from 20 to 40; with 20 to 0, those
// from 20 up. Buckets share the segment object, so a lock holds in all of them.
void SortInto(M::Buckets& sorted, const M::SegmentList& list) {
    for (size_t i = 0; i < M::BucketCount; ++i) {
        const float speed = M::spawnSpeeds[i];
        sorted[i].clear();
        for (const M::Segment& segment : list) {
            if (segment && segment->MinSpawnDistance <= speed &&
                (segment->MaxSpawnDistance == 0 || speed <= segment->MaxSpawnDistance)) {
                sorted[i].push_back(segment);
            }
        }
    }
}

// Never null, but the list may be empty when the first bucket is empty too; Draw copes with that.
const M::SegmentList* OrFirst(const M::Buckets& sorted, size_t bucket) {
    return sorted[bucket].empty() ? &sorted[0] : &sorted[bucket];
}

} // namespace

// The shared pointer is taken by value, so the waiting routine keeps the segment alive until it
// unlocks it.
engine::Routine TRSegmentManager::TRSegment::LockSegmentForTime(std::shared_ptr<TRSegment> segment,
                                                                float seconds) {
    segment->CanUseSegment = false;
    co_await engine::WaitForSeconds(seconds);
    segment->CanUseSegment = true;
}

void TRSegmentManager::SortSegments() {
    SortInto(SortedCitySegments, CitySegments);
    SortInto(SortedParkSegments, ParkSegments);
    SortInto(SortedBoostSegments, BoostSegments);
    SortInto(SortedGliderSegments, GliderSegments);
    SortInto(SortedGliderSegments2, GliderSegments2);
    SortInto(SortedFromParkTransitionSegments, FromParkTransitionSegments);
    SortInto(SortedFromCityTransitionSegments, FromCityTransitionSegments);
    SortInto(SortedMegaRampSegments, MegaRampSegments);
    SortInto(SortedTutorialSegments, TutorialSegments);
    // Stops AddSegments from sorting again; a segment list changed later needs another
    // SortSegments call.
    HasSortedLists = true;
}

// Takes the first bucket whose speed is not below the given one. If the entries ran 10, 20, 30, a
// speed of 12 would give bucket 1.
size_t TRSegmentManager::BucketFor(float spawnSpeed) {
    for (size_t i = 0; i < BucketCount; ++i) {
        if (spawnSpeeds[i] >= spawnSpeed) {
            return i;
        }
    }
    return 0;
}

void TRSegmentManager::Update() {
    if (GameData::GameState != GameState::Playing || GameData::IsPaused) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // The glide timer stands still during flight and while CanUpdateGlider is off, as it is after
    // GlideList has picked a ramp. The transition timer keeps running.
    if (GameData::CanUpdateGlider && GamePlayer::GamePlayerPlayerState() != PlayerState::Flying) {
        timeSinceGlider += dt;
    }
    timeSinceTransition += dt;
}

void TRSegmentManager::ResetData() {
    timeSinceGlider = 0;
    timeSinceTransition = 0;
    // The first wait for a glide has its own range; GlideList draws the later ones from
    // MinGlideTime to MaxGlideTime.
    TimeBetweenGlides = engine::Random::Range(StartMinGlideTime, StartMaxGlideTime);
    GameData::CanUpdateGlider = true;
}

// A list that is empty for this bucket passes the choice on to the next flag, without falling back
// to the first bucket.
const M::SegmentList* TRSegmentManager::SpecialList(size_t bucket) {
    if (GameData::SpawnFlightTiles && !SortedGliderSegments[bucket].empty()) {
        return &SortedGliderSegments[bucket];
    }
    if (GameData::SpawnFlightTiles2 && !SortedGliderSegments2[bucket].empty()) {
        return &SortedGliderSegments2[bucket];
    }
    if (GameData::SpawnBoostTiles && !SortedBoostSegments[bucket].empty()) {
        return &SortedBoostSegments[bucket];
    }
    return nullptr;
}

// A glide that falls due in the park takes two stages. The first call returns a segment leading
// out of the park and leaves timeSinceGlider running; calls made while the sub-theme is still Park
// then return null. Once it has changed, the ramp list is returned and the glide timer starts
// over.
const M::SegmentList* TRSegmentManager::GlideList(size_t bucket) {
    const bool inPark = GameData::CurrentSubTheme == enCellSubTheme::Park;
    if (timeSinceGlider < TimeBetweenGlides || SortedFromParkTransitionSegments[bucket].empty() ||
        (inPark && transitionedFromPark)) {
        return nullptr;
    }
    if (inPark) {
        timeSinceTransition = 0;
        transitionedFromPark = true;
        return &SortedFromParkTransitionSegments[bucket];
    }
    timeSinceGlider = 0;
    timeSinceTransition = 0;
    transitionedFromPark = false;
    GameData::CanUpdateGlider = false;
    TimeBetweenGlides = engine::Random::Range(MinGlideTime, MaxGlideTime);
    return OrFirst(SortedMegaRampSegments, bucket);
}

// Both directions need a segment for this bucket, so the course does not enter a sub-theme it has
// no way out of at this speed.
const M::SegmentList* TRSegmentManager::TransitionList(size_t bucket) {
    if (timeSinceTransition < TimeBetweenTransitions ||
        SortedFromParkTransitionSegments[bucket].empty() ||
        SortedFromCityTransitionSegments[bucket].empty()) {
        return nullptr;
    }
    timeSinceTransition = 0;
    return GameData::CurrentSubTheme == enCellSubTheme::Park
               ? &SortedFromParkTransitionSegments[bucket]
               : &SortedFromCityTransitionSegments[bucket];
}

const M::SegmentList* TRSegmentManager::SubThemeList(size_t bucket) {
    switch (GameData::CurrentSubTheme) {
    case enCellSubTheme::Park:
        return OrFirst(SortedParkSegments, bucket);
    case enCellSubTheme::Tutorial:
        if (SortedTutorialSegments[bucket].empty() && SortedTutorialSegments[0].empty()) {
            // The sub-theme itself is changed, so later choices treat the course as city too.
            GameData::CurrentSubTheme = enCellSubTheme::City;
            return OrFirst(SortedCitySegments, bucket);
        }
        return OrFirst(SortedTutorialSegments, bucket);
    default:
        return OrFirst(SortedCitySegments, bucket);
    }
}

// The order is the priority. The glide and transition lists reset timers when chosen, so they are
// asked only if nothing before them applies.
const M::SegmentList* TRSegmentManager::ChooseList(size_t bucket) {
    if (const SegmentList* list = SpecialList(bucket)) {
        return list;
    }
    if (const SegmentList* list = GlideList(bucket)) {
        return list;
    }
    if (const SegmentList* list = TransitionList(bucket)) {
        return list;
    }
    return SubThemeList(bucket);
}

// A usable segment of the list, or none when the draws find none (an empty list, or all locked).
M::Segment TRSegmentManager::Draw(const SegmentList& list) {
    if (list.empty()) {
        return nullptr;
    }
    // Random tries come first for variety. If they all hit locked or null entries, the scan below
    // takes the first usable one, so a usable segment is always found if the list has one.
    for (int32_t draw = 0; draw < MaxDraws; ++draw) {
        const Segment& segment =
            list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
        if (segment && segment->CanUseSegment) {
            return segment;
        }
    }
    for (const Segment& segment : list) {
        if (segment && segment->CanUseSegment) {
            return segment;
        }
    }
    return nullptr;
}

// Writes the segment's name and range onto the shared tile itself, not a copy, so a tile used by
// two segments carries the values of the one queued last.
void TRSegmentManager::Queue(const Segment& segment) {
    for (const std::shared_ptr<QLTile>& tile : segment->Definitions) {
        tile->Segment = segment->Name;
        tile->MinSpawn = segment->MinSpawnDistance;
        tile->MaxSpawn = segment->MaxSpawnDistance;
        GameData::TileSpawnList.push_back(tile);
    }
}

void TRSegmentManager::AddSegments(int32_t numSegments) {
    if (!HasSortedLists) {
        TimeBetweenGlides = engine::Random::Range(StartMinGlideTime, StartMaxGlideTime);
        SortSegments();
    }
    // Read once, so the whole batch uses the same bucket.
    const size_t bucket = BucketFor(GameData::PlayerSpawnSpeed);
    for (int32_t taken = 0; taken < numSegments; ++taken) {
        Segment segment = Draw(*ChooseList(bucket));
        if (!segment) {
            // Nothing can be drawn: the empty straight keeps the course going.
            GameData::TileSpawnList.push_back(QLTile::StraightEmpty());
            continue;
        }
        Queue(segment);
        // A time of 0 leaves the segment free to be drawn again at once, even within this batch.
        if (segment->TimeUntilNextAllowed > 0) {
            StartLock(segment);
        }
    }
}

// The lock runs on the run controller, so that it goes on while any screen shows.
void TRSegmentManager::StartLock(const Segment& segment) {
    // Without a run controller no lock starts and the segment stays usable.
    if (csTottergo* host = csTottergo::Instance.Get()) {
        host->StartRoutine(TRSegment::LockSegmentForTime(segment, segment->TimeUntilNextAllowed));
    }
}

/*
 * Parses a segments document and sorts its records into the lists held by TRSegmentManager.
 * LoadFromText() fills two local sets of lists, one with the usable segments and one with those
 * marked for testing. Publish() moves one set into the manager only after the last record has been
 * read, so an exception on the way changes nothing there. The fields of a segment are read through
 * F::Key(), which puts the document, the segment and the key into the error. Tiles must be loaded
 * beforehand, because segments find them by name.
 */
#include "run/QLSegmentLoader.h"

#include "core/QLDebug.h"
#include "run/LevelDataForms.h"
#include "run/QLTile.h"
#include "run/QLTileLoader.h"
#include "run/TRSegmentManager.h"
#include "run/TestRunSettings.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

using Json = nlohmann::json;
using F = LevelDataForms;
using Segment = TRSegmentManager::Segment;
using SegmentList = TRSegmentManager::SegmentList;

// Unscoped, so that a value can index Lists directly. A new entry also needs a higher kListCount,
// a case in ListsOf() and a line in Publish().
enum List : size_t { City, Park, Glider, Glider2, Boost, FromPark, FromCity, MegaRamp, Tutorial };
constexpr size_t kListCount = 9;
using Lists = std::array<SegmentList, kListCount>;

// A location can stand for several lists, and AddSegment() then puts the same shared segment into
// each of them.
std::vector<List> ListsOf(SegmentSpawnLoc location) {
    switch (location) {
    case SegmentSpawnLoc::Anywhere:
        return {City, Park};
    case SegmentSpawnLoc::City:
        return {City};
    case SegmentSpawnLoc::Park:
        return {Park};
    case SegmentSpawnLoc::Glider:
        return {Glider};
    case SegmentSpawnLoc::Glider2:
        return {Glider2};
    case SegmentSpawnLoc::Boost:
        return {Boost};
    case SegmentSpawnLoc::GliderOrBoost:
        // Glider2 is not included; a segment reaches that list only by naming it.
        return {Boost, Glider};
    case SegmentSpawnLoc::TransitionFromCity:
        return {FromCity};
    case SegmentSpawnLoc::TransitionFromPark:
        return {FromPark};
    case SegmentSpawnLoc::TransitionGeneric:
        return {FromCity, FromPark};
    case SegmentSpawnLoc::GliderStart:
        return {MegaRamp};
    case SegmentSpawnLoc::Tutorial:
        return {Tutorial};
    }
    return {};
}

// Any error while reading it counts as false.
bool IsEditorOnly(const Json& record) {
    try {
        // A missing key reads as empty text and so as false. The number 0 becomes the text "0",
        // which counts as true.
        return F::LenientTruth(F::Text(record, "EditorDev"));
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::shared_ptr<QLTile>> ReadTiles(const F::Where& where, const Json& record) {
    return F::Key(where, "Tiles", [&] {
        const QLTileLoader::TileMap* tiles = QLTileLoader::TileList();
        std::vector<std::shared_ptr<QLTile>> found;
        const auto it = record.find("Tiles");
        // A missing key gives a segment without tiles, while a null is present but no array and is
        // refused below.
        if (it == record.end()) {
            return found;
        }
        if (!it->is_array()) {
            throw LevelDataError("an array of tile names is needed");
        }
        for (const Json& name : *it) {
            // A name that is not a string is looked up by its JSON text, so 12 finds a tile named
            // "12".
            const std::string text = name.is_string() ? name.get<std::string>() : name.dump();
            // Tested inside the loop, so that an empty array passes even when no tiles are loaded.
            if (!tiles) {
                throw LevelDataError("no tiles are loaded");
            }
            const auto tile = tiles->find(text);
            if (tile == tiles->end()) {
                throw LevelDataError(fmt::format("no tile is named \"{}\"", text));
            }
            // The segment shares the loaded tile instead of copying it. Order and repeats stay as
            // in the document.
            found.push_back(tile->second);
        }
        return found;
    });
}

Segment ReadSegment(const F::Where& where, const Json& record) {
    auto segment = std::make_shared<TRSegmentManager::TRSegment>();
    segment->Definitions = ReadTiles(where, record);
    segment->Name = F::Key(where, "Name", [&] { return F::Text(record, "Name"); });
    segment->MinSpawnDistance = F::Required(where, record, "MinSpawnDistance");
    segment->MaxSpawnDistance = F::Required(where, record, "MaxSpawnDistance");
    segment->TimeUntilNextAllowed = F::Required(where, record, "TimeUntilNextAllowed");
    return segment;
}

F::Where Where(std::string_view document) {
    return {document, "the document"};
}

const Json& SegmentArray(std::string_view document, const Json& root) {
    // Static because a reference to it is returned. It makes a document without "Segments" count
    // as one with no segments, which then empties the published lists.
    static const Json kNone = Json::array();
    // The lambda's explicit reference return matters: without it a copy would be returned and the
    // caller's reference would dangle. The result points into root, which must outlive it.
    return F::Key(Where(document), "Segments", [&]() -> const Json& {
        const auto it = root.is_object() ? root.find("Segments") : root.end();
        if (!root.is_object() || (it != root.end() && !it->is_array())) {
            throw LevelDataError("an object with an array of segments is needed");
        }
        return it == root.end() ? kNone : *it;
    });
}

F::Where RecordWhere(std::string_view document, size_t index, const Json& record) {
    F::Where where{document, fmt::format("segment {}", index)};
    if (!record.is_object()) {
        // The throw goes through Key() only so that the message gains the document and the
        // segment's index.
        F::Key(where, "Name", []() -> int { throw LevelDataError("an object is needed"); });
    }
    // The name is added only when it is a string, so that building the place of an error cannot
    // itself fail on a record with an odd name.
    if (const auto name = record.find("Name"); name != record.end() && name->is_string()) {
        where.record = fmt::format("segment {} (\"{}\")", index, name->get<std::string>());
    }
    return where;
}

// In a test run a segment marked for testing joins the test lists first.
void AddSegment(const F::Where& where, const Json& record, bool testRun, Lists& lists,
                Lists& test) {
    // The segment, its flag and its location are read before a list is touched.
    const Segment segment = ReadSegment(where, record);
    const bool shouldTest =
        F::Key(where, "ShouldTest", [&] { return F::LenientTruth(F::Text(record, "ShouldTest")); });
    const SegmentSpawnLoc location = F::Key(where, "location", [&] {
        return QLSegmentLoader::GetSpawnLocFromName(F::Text(record, "location"));
    });
    for (List list : ListsOf(location)) {
        // A marked segment also joins the normal lists, which therefore stay complete if the test
        // set is not used. Marked "GliderOrBoost", it lands in four places: Boost and Glider of
        // each set.
        if (testRun && shouldTest) {
            test[list].push_back(segment);
        }
        lists[list].push_back(segment);
    }
}

bool HasTestRideable(const Lists& test) {
    // The transition and mega-ramp lists are left out on purpose of the test: segments in those
    // alone do not make a test set usable.
    for (List list : {City, Park, Glider, Boost, Tutorial, Glider2}) {
        if (!test[list].empty()) {
            return true;
        }
    }
    return false;
}

// Replaces all nine lists, so one that received no segments ends up empty rather than keeping its
// earlier content. The array passed in is left moved-from.
void Publish(Lists& lists) {
    using M = TRSegmentManager;
    M::CitySegments = std::move(lists[City]);
    M::ParkSegments = std::move(lists[Park]);
    M::GliderSegments = std::move(lists[Glider]);
    M::GliderSegments2 = std::move(lists[Glider2]);
    M::BoostSegments = std::move(lists[Boost]);
    M::FromParkTransitionSegments = std::move(lists[FromPark]);
    M::FromCityTransitionSegments = std::move(lists[FromCity]);
    M::MegaRampSegments = std::move(lists[MegaRamp]);
    M::TutorialSegments = std::move(lists[Tutorial]);
}

void LogLengths() {
    using M = TRSegmentManager;
    QLDebug::Log(fmt::format("City segments length: {}", M::CitySegments.size()));
    QLDebug::Log(fmt::format("Park segments length: {}", M::ParkSegments.size()));
    QLDebug::Log(fmt::format("Glider segments length: {}", M::GliderSegments.size()));
    QLDebug::Log(fmt::format("Glider segments 2 length: {}", M::GliderSegments2.size()));
    QLDebug::Log(fmt::format("Boost segments length: {}", M::BoostSegments.size()));
    QLDebug::Log(fmt::format("From Park transition segments length: {}",
                             M::FromParkTransitionSegments.size()));
    QLDebug::Log(fmt::format("From City transition segments length: {}",
                             M::FromCityTransitionSegments.size()));
    QLDebug::Log(fmt::format("Mega Ramp segments length: {}", M::MegaRampSegments.size()));
    QLDebug::Log(fmt::format("Tutorial segments length: {}", M::TutorialSegments.size()));
}

} // namespace

void QLSegmentLoader::Awake() {
    m_Instance = this;
}

void QLSegmentLoader::Load(std::string_view filename) {
    // Before a loader's Awake() has run, the call does nothing and reports no error.
    if (QLSegmentLoader* loader = m_Instance.Get()) {
        loader->LoadNonStatic(filename);
    }
}

SegmentSpawnLoc QLSegmentLoader::GetSpawnLocFromName(std::string_view name) {
    // This also covers a record without a "location" key, whose text is empty.
    if (name.empty()) {
        return SegmentSpawnLoc::Anywhere;
    }
    return F::Name<SegmentSpawnLoc>(name, "SegmentSpawnLoc");
}

void QLSegmentLoader::LoadNonStatic(std::string_view filename) {
    // Read once, so that the document's text, its name in errors and the choice of lists follow
    // the same mode.
    const bool test = TestRunSettings::IsInTestingMode;
    LoadFromText(QLTileLoader::ReadDocument(filename, TestSegmentsFile, test),
                 QLTileLoader::DocumentName(filename, TestSegmentsFile, test), test);
}

void QLSegmentLoader::LoadFromText(std::string_view text, std::string_view document, bool testRun) {
    // A syntax error in the text is thrown inside Key() and so becomes a LevelDataError as well.
    // root is kept as a local because segments refers into it.
    const Json root = F::Key(Where(document), "Segments", [&] { return Json::parse(text); });
    const Json& segments = SegmentArray(document, root);
    Lists lists;
    Lists test;
    for (size_t i = 0; i < segments.size(); ++i) {
        const F::Where where = RecordWhere(document, i, segments[i]);
        // Skipped before its tiles are looked up, so an editor-only segment may name tiles that
        // are not loaded. It still uses up an index, which keeps the numbers in errors equal to
        // the positions in the array, counted from 0.
        if (IsEditorOnly(segments[i])) {
            continue;
        }
        AddSegment(where, segments[i], testRun, lists, test);
    }
    // With only a City segment marked, a test run publishes that list and leaves the other eight
    // empty. With only a mega ramp marked, the full lists are used.
    Publish(testRun && HasTestRideable(test) ? test : lists);
    LogLengths();
    // The new lists are in document order, so an earlier sorting no longer holds.
    TRSegmentManager::HasSortedLists = false;
}

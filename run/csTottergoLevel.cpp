/*
 * Loads the tile and segment documents as a pair, from the test files or from the shipped ones.
 * LoadLevelData tries the test pair first in testing mode and falls back to the shipped pair,
 * while TryLoadPair turns exceptions into a logged error and a false result.
 */
#include "engine/platform/Application.h"
#include "engine/scene/Log.h"
#include "run/QLSegmentLoader.h"
#include "run/QLTileLoader.h"
#include "run/TestRunSettings.h"
#include "run/csTottergo.h"

namespace {

// Both documents come from the same source. If the segments fail after the tiles have loaded, the
// fallback reads both again, so test tiles are not paired with shipped segments.
void Read(bool fromTest) {
    QLTileLoader* tiles = QLTileLoader::instance.Get();
    QLSegmentLoader* segments = QLSegmentLoader::m_Instance.Get();
    if (!tiles || !segments) {
        throw LevelDataError("the level loaders are missing from the scene");
    }
    using C = csTottergo;
    tiles->LoadFromText(
        QLTileLoader::ReadDocument(C::ShippedTiles, QLTileLoader::TestTilesFile, fromTest),
        QLTileLoader::DocumentName(C::ShippedTiles, QLTileLoader::TestTilesFile, fromTest));
    segments->LoadFromText(
        QLTileLoader::ReadDocument(C::ShippedSegments, QLSegmentLoader::TestSegmentsFile, fromTest),
        QLTileLoader::DocumentName(C::ShippedSegments, QLSegmentLoader::TestSegmentsFile, fromTest),
        fromTest);
}

} // namespace

bool csTottergo::TryLoadPair(bool fromTest) {
    try {
        Read(fromTest);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("csTottergo: Start() - * {} *", e.what());
        return false;
    }
}

bool csTottergo::LoadLevelData() {
    if (TestRunSettings::IsInTestingMode) {
        if (TryLoadPair(true)) {
            return true;
        }
        engine::Log::Warning("csTottergo: Start() - * the test run rides the shipped level *");
    }
    if (TryLoadPair(false)) {
        return true;
    }
    // Without a level there is no course to ride.
    engine::Log::Error("csTottergo: Start() - * the shipped level data cannot be read; the game "
                       "ends *");
    engine::Application::Quit();
    // The caller still gets an answer after Quit and must not start a course on false.
    return false;
}

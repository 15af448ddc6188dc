// The level pair: a tiles document, a NUL byte, a segments document. A broken pair must end in
// LevelDataError, never in another exception or a crash.
#include "engine/scene/World.h"
#include "run/LevelDataError.h"
#include "run/QLSegmentLoader.h"
#include "run/QLTileLoader.h"
#include "tools/fuzz/FuzzInput.h"

namespace {

struct Loaders {
    QLTileLoader* tiles = nullptr;
    QLSegmentLoader* segments = nullptr;
};

Loaders& Shared() {
    static Loaders loaders = [] {
        engine::SceneObject& object = engine::World::Get().Create("Loaders");
        return Loaders{&object.AddComponent<QLTileLoader>(),
                       &object.AddComponent<QLSegmentLoader>()};
    }();
    return loaders;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    curbstorm::fuzz::QuietLog();
    const auto [tiles, segments] = curbstorm::fuzz::SplitPair(curbstorm::fuzz::Text(data, size));
    Loaders& loaders = Shared();
    try {
        loaders.tiles->LoadFromText(tiles, "tiles");
        loaders.segments->LoadFromText(segments, "segments", false);
    } catch (const LevelDataError&) {
        return 0; // refused, saying where: the expected end of a broken pair
    }
    return 0;
}

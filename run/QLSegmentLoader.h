#pragma once
// Reads the segments document into the scheduler's nine lists, looking each tile up by name among
// the loaded tiles. In a test run the segments marked "ShouldTest" may replace the lists. A failure
// throws LevelDataError and leaves the scheduler's lists as they were.
//
//     QLSegmentLoader::Load("ServerData_segments");
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/SegmentSpawnLoc.h"

#include <string_view>

class QLSegmentLoader : public engine::Component {
public:
    static constexpr const char* TestSegmentsFile = "tempeditorfile_segments.json";

    static inline engine::Ref<QLSegmentLoader> m_Instance;

    static void Load(std::string_view filename);
    void LoadNonStatic(std::string_view filename);
    // Reads a document's text; `document` names it in errors, and `testRun` lets the segments
    // marked for testing replace the lists.
    void LoadFromText(std::string_view text, std::string_view document, bool testRun);
    // Empty text gives Anywhere; an unknown name throws LevelDataError.
    static SegmentSpawnLoc GetSpawnLocFromName(std::string_view name);

protected:
    void Awake() override;
};

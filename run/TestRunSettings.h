#pragma once
// The switches of a test run started from the track editor: while IsInTestingMode holds, the level
// loaders read the editor's in-memory pair and the rider runs at TestingSpeed unless
// IsIncrementingSpeed. The editor sets them; the run controller clears IsInTestingMode before it
// returns to the editor.
class TestRunSettings {
public:
    static constexpr float MinTestingSpeed = 0.4f;
    static constexpr float MaxTestingSpeed = 0.8f;
    static constexpr const char* EditorScene = "Editor";
    static constexpr const char* TestBaseName = "tempeditorfile";

    static inline bool IsInTestingMode = false;
    static inline float TestingSpeed = 0.4f;
    static inline bool IsIncrementingSpeed = false;

    // True while the left or the right Shift key is held.
    static bool ShiftHeld();
};

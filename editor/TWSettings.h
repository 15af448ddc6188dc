#pragma once
// The track editor's settings: layout sizes, camera and editing speeds, grid, limits, and the three
// coin settings that every coin row follows. Changing a coin setting through its setter raises
// OnCoinSettingsChanged once, and every coin row and coin arc then lays its coins out again.
//
//     TWSettings::SetCoinLength(10);   // every straight default row now ends at z 10
#include "editor/TWEvent.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>

namespace engine {
struct Material;
}

class TWSettings {
public:
    // Screen pixels.
    static constexpr float HierarchyWidth = 240;
    static constexpr float InspectorWidth = 270;
    static constexpr float InspectorHeight = 700;
    static constexpr float HeirarchyTabSize = 20;
    static constexpr float ToolboxWidth = 75;
    static constexpr float WindowHeaderHeight = 32;
    static constexpr float ExplorerWidth = 270;
    static constexpr float ExplorerHeight = 400;
    static constexpr float DialogWidth = 400;
    static constexpr float DialogHeight = 150;
    static constexpr float CoinDialogWidth = 200;

    static constexpr float CameraHeightDamping = 20;
    static constexpr float CameraDistanceDamping = 20;
    static constexpr float CameraRotationDamping = 20;
    static constexpr float CameraRotationSpeed = 140;
    static constexpr float CameraZoomSpeed = 1;
    static constexpr float CameraDefaultHeight = 30;
    static constexpr float CameraDefaultDistance = 30;
    static constexpr float ObjectMoveSpeedZ = 8;
    static constexpr float ObjectMoveSpeedY = 2;
    static constexpr float ObjectMoveSpeedX = 4;
    static constexpr float ObjectMoveSpeedRot = 50;
    static constexpr float LaneWidth = 1.5f;

    // Triangles.
    static constexpr int32_t PolyCountWarning = 25000;
    static constexpr int32_t PolyCountError = 30000;
    static constexpr int32_t NumTilesToCheckForLimits = 6;

    static constexpr float GridStepDefault = 1.5f;
    static constexpr int32_t MaxDebugLogs = 5000;

    static constexpr float DefaultCoinHeightCurve = 0.8f;
    static constexpr float DefaultCoinLength = 8;
    static constexpr int32_t DefaultCoinNumberPerSpawn = 4;

    static inline engine::Key CreateAndSelectModifier = engine::Key::LeftShift;
    static inline float Gridstep = GridStepDefault;
    static inline engine::Color GridColor{0.5f, 0.5f, 0.5f, 0.5f};
    static inline engine::Color LineObstaclePositionColor{1, 1, 0.5f, 1};
    static inline engine::Color BoundsColor{0, 1, 0.5f, 1};
    // The GUI's styles are the colours of their text: the names of selected objects, the
    // inspectors' titles, and the buttons that delete on the level server.
    static inline engine::Color LabelSelectedStyle{1, 0.85f, 0.3f, 1};
    static inline engine::Color ButtonRedStyle{1, 0, 0, 1};
    static inline engine::Color WarningColor{1, 235.0f / 255, 4.0f / 255, 1};
    static inline engine::Color ErrorColor{1, 0, 0, 1};

    // How far a curved coin row bows upward.
    static float CoinHeightCurve() { return coinHeightCurve_; }
    // The length of a coin row before its z offset.
    static float CoinLength() { return coinLength_; }
    // The coins of a row before its count offset.
    static int32_t CoinNumberPerSpawn() { return coinNumberPerSpawn_; }
    // Each stores a new value and raises OnCoinSettingsChanged; the same value raises nothing,
    // and a number that is not finite is refused.
    static void SetCoinHeightCurve(float value);
    static void SetCoinLength(float value);
    static void SetCoinNumberPerSpawn(int32_t value);

    static TWEvent<>& OnCoinSettingsChanged();

    // The grid, start-to-end and bounds lines: coloured per vertex, blended, over the scene,
    // neither fogged nor written to depth. Made on first use.
    static const std::shared_ptr<engine::Material>& LineMaterial();

private:
    static inline float coinHeightCurve_ = DefaultCoinHeightCurve;
    static inline float coinLength_ = DefaultCoinLength;
    static inline int32_t coinNumberPerSpawn_ = DefaultCoinNumberPerSpawn;
};

#pragma once
// One item thrown by the trash dumper: it flies along a short arc and, on landing, puffs the
// manager's dust once; then it lies still until the dumper's run is released.
#include "run/legacy/TRTrashDumperManager.h"

class TRTrashDumperManager::TrashObstacle {
public:
    static constexpr int DustCount = 20;

    // The arc's point at t, clamped to 0..1.
    engine::Vec3 GetBezierPointForT(float t) const;
    void Update();
    bool Landed() const { return time > 1; }

    engine::Ref<engine::ParticleSystem> DustParticles;
    PoolingManager::Handle ObstacleMesh;
    float YRotationSpin = 180;
    float Speed = 1;
    std::array<engine::Vec3, 3> BezierControlPoints{};
    float time = 0;

private:
    void PuffDust();
};

/*
 * Places a thrown item on its curve each frame until its time passes 1, then fires the dust burst
 * in that same frame; later updates return at once, which keeps it to one burst.
 */
#include "run/legacy/TrashObstacle.h"

#include "core/QLUtility.h"
#include "engine/scene/Time.h"

engine::Vec3 TRTrashDumperManager::TrashObstacle::GetBezierPointForT(float t) const {
    return QLUtility::Bezier({BezierControlPoints.begin(), BezierControlPoints.end()}, t);
}

void TRTrashDumperManager::TrashObstacle::Update() {
    if (Landed()) {
        return;
    }
    if (engine::Transform* model = ObstacleMesh ? ObstacleMesh->transform() : nullptr) {
        model->SetPosition(GetBezierPointForT(time));
    }
    time += Speed * engine::Time::DeltaTime();
    if (Landed()) {
        PuffDust();
    }
}

void TRTrashDumperManager::TrashObstacle::PuffDust() {
    engine::ParticleSystem* dust = DustParticles.Get();
    engine::Transform* model = ObstacleMesh ? ObstacleMesh->transform() : nullptr;
    if (!dust || !model) {
        return;
    }
    // Moved before Emit, so the burst starts where the model was last placed.
    dust->transform().SetPosition(model->Position());
    dust->object().SetActive(false);
    dust->object().SetActive(true);
    dust->Emit(DustCount);
}

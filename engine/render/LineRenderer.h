#pragma once
// A line through points, drawn as a ribbon of `width` world units that turns to face the camera.
// Points are local to the object unless `useWorldSpace` is set. The mesh is rebuilt in LateUpdate
// after a change, or at once by Rebuild().
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Copyable<LineRenderer, MeshRenderer> {
public:
    LineRenderer();

    std::vector<Vec3> points;
    float width = 0.1f;
    Color color = colors::kWhite;
    bool useWorldSpace = false;

    void Rebuild();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Built {
        Built() = default;
        Built(const Built&) {}
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, so it is safe.
        Built& operator=(const Built&) { return *this; }
        std::shared_ptr<Mesh> mesh;
        std::vector<Vec3> points;
        float width = -1;
        Color color;
        bool world = false;
    };
    bool Changed() const;

    Built built_;
};

} // namespace engine

#pragma once
// Looks that frames will soon need, each drawn once into one pixel that the camera's clear then
// wipes. The driver builds a program and state for each new pairing of material and picture when
// it first draws it: on a software renderer that takes milliseconds, which would otherwise fall on
// the frame that first shows the look (a results screen, the sea).
//
//     Rehearsal::Add(renderer.mesh, renderer.material);   // as the model loads
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class BatchDrawer;
struct CameraView;

class Rehearsal {
public:
    // At most this long of a frame goes to looks; one is drawn however long it takes.
    static constexpr double kBudgetMs = 4.0;

    // Queues a look, unless one with the same state, picture and vertex layout came before in
    // this GL context.
    static void Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material);
    static bool Pending();
    // Draws queued looks, within the budget, as the bound target's camera would; the caller has
    // bound the frame's uniforms and narrowed the viewport and scissor to a pixel it will clear.
    static void Perform(BatchDrawer& drawer, const CameraView& view, bool shadowed);
};

} // namespace engine

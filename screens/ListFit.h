#pragma once
// Stretches a scroll area that hangs from the top of the view down to a margin above its foot,
// so that a tall view shows more rows rather than a gap. The area's parent is a group anchored at
// the top of the view; the area's pivot is its top edge.
#include "engine/scene/Component.h"

class ListFit : public engine::Component {
public:
    // Design units kept free below the area, from the foot of the view.
    float bottomMargin = 0;

protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

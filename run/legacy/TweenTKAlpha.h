#pragma once
// Fades the sprite or text on its object from one alpha to another over a duration.
//
//     TweenTKAlpha::Begin(label, 0.3f, 0.0f);   // from the alpha it has now to transparent
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"

class TweenTKAlpha : public engine::Copyable<TweenTKAlpha> {
public:
    // Starts, or starts again, the object's fade; a duration of 0 or less sets the end at once.
    static TweenTKAlpha& Begin(engine::SceneObject& object, float duration, float alpha);
    static TweenTKAlpha& Begin(engine::SceneObject& object, float duration, float from, float to);

    float alpha() const { return c.a; }
    void SetAlpha(float value);
    // One sample of the fade; factor 0 is `from`, 1 is `to`.
    void OnUpdate(float factor, bool finished);

    float from = 1;
    float to = 1;
    float duration = 0;
    // Kept by the scenes of the earlier game; the fade reads none of them.
    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::Widget> mWidget;
    engine::Ref<engine::Widget> mPanel;

protected:
    void Awake() override;
    void Update() override;

private:
    void Restart(float seconds);

    engine::Ref<engine::Sprite> spr;
    engine::Ref<engine::TextMesh> lbl;
    engine::Color c = engine::colors::kWhite;
    float m_Elapsed = 0;
};

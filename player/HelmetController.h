#pragma once
// The helmet and the magnet helmet worn on a character model, with the helmet's 30-second timer.
// The rider finds it on its model, hands it the two helmet models and decides when a helmet goes
// on (a double tap) or comes off (a crash).
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

class HelmetController : public engine::Copyable<HelmetController> {
public:
    static constexpr float kHelmetSeconds = 30;
    // The tutorial's helmet never runs out; its timer slot says so.
    static constexpr float kTutorialHelmetSeconds = 30000000;

    engine::Ref<engine::Transform> HelmetBone;
    engine::Ref<engine::SceneObject> HatHair;
    engine::Ref<engine::SceneObject> Helmet;
    engine::Ref<engine::SceneObject> MagnetHelmet;
    bool isActive = false;
    bool isMagnetActive = false;

    // Attaches both helmets to the bone, hidden. The rider's transform is not used.
    virtual void Setup(engine::SceneObject* helmet, engine::SceneObject* magnetHelmet,
                       engine::Transform* bmxBoy);
    // Puts a helmet on from the stock; false when none is left, one is worn or helmets are off.
    bool ShowHelmet();
    // True when the helmet has just run out.
    bool UpdateHelmet(float dT);
    void HideHelmet();
    void ShowMagnetHelmet();
    void HideMagnetHelmet();
    // Counts a helmet for a mega ramp without showing one; nothing calls it.
    void ShowHelmetForMegaRamp();
    bool IsActive() const { return isActive; }
    bool IsMagnetActive() const { return isMagnetActive; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    static void Attach(engine::SceneObject* item, engine::Transform* bone);
    static void SetShown(const engine::Ref<engine::SceneObject>& item, bool shown);
};

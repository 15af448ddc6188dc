#pragma once
// Behaviours that scenes of the earlier game hung on their objects and that do nothing here.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>

class WebcamImage : public engine::Copyable<WebcamImage> {
public:
    std::shared_ptr<engine::Material> billboard;

protected:
    void Start() override {}
    void Update() override {}
};

class CutsceneAnimationObject : public engine::Copyable<CutsceneAnimationObject> {
protected:
    void Start() override {}
    void Update() override {}
};

class CameraAttachment : public engine::Copyable<CameraAttachment> {};

#pragma once
// Holds a template by resource name and loads it on the first request.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <string>

class QLTemplateHolder : public engine::Copyable<QLTemplateHolder> {
public:
    // The loaded template; null for an empty name or one that cannot be loaded.
    engine::SceneObject* Template();
    void Forget();

    std::string TemplateName;

private:
    engine::Ref<engine::SceneObject> m_Template;
};

/*
 * Keeps the loaded template for later calls; after Forget or a failed load, the next request loads
 * again.
 */
#include "core/legacy/QLTemplateHolder.h"

#include "engine/render/Model.h"

engine::SceneObject* QLTemplateHolder::Template() {
    if (!m_Template && !TemplateName.empty()) {
        m_Template = engine::Model::Load(TemplateName);
    }
    return m_Template.Get();
}

void QLTemplateHolder::Forget() {
    m_Template.Reset();
}

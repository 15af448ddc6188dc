#include "app/LoadingWarmup.h"

#include "app/MainScenePreparation.h"
#include "engine/render/GpuTexture.h"
#include "engine/ui/Font.h"
#include "menus/UiParts.h"

namespace curbstorm {

void LoadingWarmup::Start() {
    font_ = engine::Font::Load(ui_parts::FontPath);
    if (!font_) {
        next_ = kLast + 1;
    }
}

void LoadingWarmup::Update() {
    for (int i = 0; i < kGlyphsPerFrame && !GlyphsDone(); ++i) {
        font_->GetGlyph(next_++);
    }
    if (const std::shared_ptr<engine::Texture> picture = MainScenePreparation::NextUpload()) {
        engine::gpu::Prepare(*picture);
    }
}

// A picture left in memory until its first sight would be held twice, there and on the GPU, for
// as long as it goes unseen: what the wait did not hand over goes up now.
void LoadingWarmup::OnDestroy() {
    while (const std::shared_ptr<engine::Texture> picture = MainScenePreparation::NextUpload()) {
        engine::gpu::Prepare(*picture);
    }
}

} // namespace curbstorm

#pragma once
// Uploads a texture when it is new or changed and binds it to a texture unit; a missing or empty
// texture binds plain white.
#include "engine/render/Texture.h"

namespace engine::gpu {

void BindTexture(Texture* texture, int unit = 0);
// Uploads a new or changed texture now, when this thread may call GL, so that its first draw
// costs nothing more than the next; a texture that does not keep its pixels lets them go.
void Prepare(Texture& texture);
// The white texture, made on first use; dropped with the context.
void ReleaseWhiteTexture();

} // namespace engine::gpu

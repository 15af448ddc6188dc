/*
 * Uploads RGBA pixels to GL textures and binds them, with a shared 1x1 white texture in place of
 * one that cannot be drawn. BindTexture and Prepare both call Revive, then Upload if the version
 * is new and the pixels are there; Upload may release the pixels, after which binding needs only
 * the handle. The white handle carries no generation, so ReleaseWhiteTexture has to run before
 * another context draws.
 */
#include "engine/render/GpuTexture.h"

#include "engine/render/FirstUses.h"
#include "engine/render/GpuContext.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine::gpu {

namespace {

GLuint& White() {
    static GLuint white = 0;
    return white;
}

GLuint MakeWhite() {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return handle;
}

bool WantsMips(const Texture& t) {
    return t.mipmaps || t.filter == TextureFilter::Trilinear;
}

// Acts on the texture bound to the active unit. With mipmaps, a filter other than Nearest or
// Trilinear blends texels within one level, while Trilinear also blends two levels. Enlarging
// never uses the smaller levels, so its filter is a plain one.
void SetSampling(const Texture& t) {
    const bool mips = WantsMips(t);
    GLint minFilter = GL_LINEAR;
    if (t.filter == TextureFilter::Nearest) {
        minFilter = mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    } else if (mips) {
        minFilter = t.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                                                         : GL_LINEAR_MIPMAP_NEAREST;
    }
    const GLint wrap = t.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER,
                    t.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Four bytes a pixel: 64x32 needs 8192. The cast comes first so that the product is computed in
// size_t.
bool HasPixels(const Texture& t) {
    return t.Width() > 0 && t.Height() > 0 &&
           t.Pixels().size() >= static_cast<size_t>(t.Width()) * t.Height() * 4;
}

void Upload(Texture& t) {
    if (t.gpuHandle == 0) {
        glGenTextures(1, &t.gpuHandle);
        FirstUses::Note(fmt::format("texture {} {}x{}", t.name, t.Width(), t.Height()));
    }
    glBindTexture(GL_TEXTURE_2D, t.gpuHandle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sampling first: with the default, mipmapped, filter GL would make room for a chain of
    // smaller pictures that a plain texture never uses.
    SetSampling(t);
    t.gpuGeneration = ContextGeneration();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.Width(), t.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.Pixels().data());
    if (WantsMips(t)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    t.gpuVersion = t.Version();
    if (!t.keepPixels) {
        t.ReleasePixels();
    }
}

// A texture whose GL object went with an earlier context is made again; a packaged picture that
// let its pixels go reads them from its file.
void Revive(Texture& t) {
    if (t.gpuHandle == 0 || t.gpuGeneration == ContextGeneration()) {
        return;
    }
    // A handle of 0 makes Upload create a new texture. If the pixels are still lacking after the
    // refit, BindTexture falls back to white.
    t.gpuHandle = 0;
    t.gpuVersion = 0;
    if (!HasPixels(t) && !t.name.empty()) {
        t.Refit(t.Halvings());
    }
}

} // namespace

void BindTexture(Texture* texture, int unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (texture) {
        Revive(*texture);
    }
    // Upload leaves the texture bound to the chosen unit. A changed texture without pixels skips
    // this and goes on drawing its last upload, if it has one.
    if (texture && texture->gpuVersion != texture->Version() && HasPixels(*texture)) {
        Upload(*texture);
        return;
    }
    if (texture && texture->gpuHandle != 0) {
        glBindTexture(GL_TEXTURE_2D, texture->gpuHandle);
        return;
    }
    if (White() == 0) {
        White() = MakeWhite();
    }
    glBindTexture(GL_TEXTURE_2D, White());
}

void Prepare(Texture& texture) {
    if (!CanCallGl()) {
        return;
    }
    Revive(texture);
    if (texture.gpuVersion != texture.Version() && HasPixels(texture)) {
        Upload(texture);
    }
}

void ReleaseWhiteTexture() {
    // With the context gone the object went too, so only the handle is reset; the next use makes a
    // new one.
    if (White() != 0 && ContextAlive()) {
        glDeleteTextures(1, &White());
    }
    White() = 0;
}

} // namespace engine::gpu

/*
 * Owns a depth texture and the framebuffer that draws into it. Ensure makes the pair and keeps it
 * until the size changes or Release is called. It has to succeed before BeginDrawing, after which
 * BindTexture offers the result to shaders.
 */
#include "engine/render/ShadowMap.h"

#include "engine/render/GpuContext.h"
#include "engine/scene/Log.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

GLuint MakeDepthTexture(int size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    // GLES allows linear filtering of a depth texture only with the compare mode set below;
    // without it the texture counts as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

} // namespace

ShadowMap::~ShadowMap() {
    Release();
}

void ShadowMap::Release() {
    // Names are deleted only while the context lives, but forgotten either way, so a second
    // Release does nothing and the next Ensure builds afresh.
    if (gpu::ContextAlive()) {
        if (framebuffer_ != 0) {
            glDeleteFramebuffers(1, &framebuffer_);
        }
        if (texture_ != 0) {
            glDeleteTextures(1, &texture_);
        }
    }
    framebuffer_ = 0;
    texture_ = 0;
    size_ = 0;
}

bool ShadowMap::Ensure(int size) {
    if (framebuffer_ != 0 && size == size_) {
        return true;
    }
    Release();
    texture_ = MakeDepthTexture(size);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour drawing and reading are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error("Renderer: the shadow map ({0}x{0}) cannot be made", size);
        Release();
        return false;
    }
    size_ = size;
    return true;
}

void ShadowMap::BeginDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // The scissor box and the depth mask both limit glClear, so they are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Unit 0 is left active, whichever unit was asked for.
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine

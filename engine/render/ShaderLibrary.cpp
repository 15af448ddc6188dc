/*
 * Builds shader programs on demand and keeps one for each pair of kind and variant until the
 * library goes. Get() answers from the map, or else has Build() compile, link and look up the
 * uniforms, which stalls the frame that asks first. Get() needs a current context whenever the
 * pair is new.
 */
#include "engine/render/ShaderLibrary.h"

#include "engine/render/FirstUses.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuContext.h"
#include "engine/render/ShaderSource.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <fmt/format.h>
#include <string_view>

namespace engine {

namespace {

constexpr std::string_view kWho = "Renderer";

void BindBlock(GLuint program, const char* name, GLuint binding) {
    // A program that doesn't use the block has no index for it, which is no error.
    const GLuint block = glGetUniformBlockIndex(program, name);
    if (block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, binding);
    }
}

ShaderProgram Build(int kind, uint32_t variant) {
    const GLuint vertex =
        gl_program::Compile(GL_VERTEX_SHADER, shader::VertexSource(kind, variant), kWho);
    const GLuint fragment =
        gl_program::Compile(GL_FRAGMENT_SHADER, shader::FragmentSource(kind, variant), kWho);
    // Either stage may have failed; deleting shader 0 does nothing, so both can be passed.
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return {};
    }
    ShaderProgram p;
    p.handle = gl_program::Link(vertex, fragment, kWho);
    if (p.handle == 0) {
        return p;
    }
    BindBlock(p.handle, "Frame", shader::kFrameBlockBinding);
    BindBlock(p.handle, "Shadow", shader::kShadowBlockBinding);
    p.color = glGetUniformLocation(p.handle, "uColor");
    p.params = glGetUniformLocation(p.handle, "uParams");
    p.outline = glGetUniformLocation(p.handle, "uOutline");
    p.clip = glGetUniformLocation(p.handle, "uClip");
    p.texOffset = glGetUniformLocation(p.handle, "uTexOffset");
    p.bones = glGetUniformLocation(p.handle, "uBones");
    // glUniform1i writes to the program in use. Texture units stay with the program, so setting
    // them once here is enough; the new program is left in use afterwards.
    glUseProgram(p.handle);
    glUniform1i(glGetUniformLocation(p.handle, "uTex"), 0);
    const GLint shadowMap = glGetUniformLocation(p.handle, "uShadowMap");
    if (shadowMap >= 0) {
        glUniform1i(shadowMap, shader::kShadowMapUnit);
    }
    return p;
}

} // namespace

ShaderLibrary::~ShaderLibrary() {
    // Without a live context the handles mean nothing, and no GL call may be made.
    if (!gpu::ContextAlive()) {
        return;
    }
    for (const auto& [key, program] : programs_) {
        if (program.handle != 0) {
            glDeleteProgram(program.handle);
        }
    }
}

const ShaderProgram& ShaderLibrary::Get(int kind, uint32_t variant) {
    const auto key = std::make_pair(kind, variant);
    const auto it = programs_.find(key);
    if (it != programs_.end()) {
        return it->second;
    }
    const auto start = std::chrono::steady_clock::now();
    // A failed build is stored like any other, so a broken shader isn't compiled again at every
    // draw.
    const ShaderProgram& made = programs_.emplace(key, Build(kind, variant)).first->second;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    // The time covers Build() as the CPU saw it, and is noted once per pair.
    FirstUses::Note(
        fmt::format("program {} variant {:#x} ({:.1f} ms)", kind, variant, took.count()));
    return made;
}

} // namespace engine

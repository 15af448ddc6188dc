#include "engine/render/ShaderLibrary.h"

#include "engine/render/FirstUses.h"
#include "engine/render/GpuContext.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Log.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <fmt/format.h>
#include <string>

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string log(static_cast<size_t>(std::max(length, 1)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log;
}

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Log::Error("Renderer: a shader does not compile: {}", InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint Link(GLuint vertex, GLuint fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        Log::Error("Renderer: a shader does not link: {}", InfoLog(program, true));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void BindBlock(GLuint program, const char* name, GLuint binding) {
    const GLuint block = glGetUniformBlockIndex(program, name);
    if (block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, binding);
    }
}

ShaderProgram Build(int kind, uint32_t variant) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, shader::VertexSource(kind, variant));
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, shader::FragmentSource(kind, variant));
    if (vertex == 0 || fragment == 0) {
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return {};
    }
    ShaderProgram p;
    p.handle = Link(vertex, fragment);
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
    const ShaderProgram& made = programs_.emplace(key, Build(kind, variant)).first->second;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    FirstUses::Note(
        fmt::format("program {} variant {:#x} ({:.1f} ms)", kind, variant, took.count()));
    return made;
}

} // namespace engine

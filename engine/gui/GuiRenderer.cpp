/*
 * Draws ImGui's draw data with one shader program, one vertex array and a pair of buffers that are
 * refilled for each draw list. The constructor builds these and uploads the font atlas, so it
 * needs both a GL context and an ImGui context. Draw() sets the GL state, issues one call for each
 * visible command and then restores part of that state. If the program does not link, no other GL
 * object is made.
 */
#include "engine/gui/GuiRenderer.h"

#include "engine/render/GlProgram.h"
#include "engine/render/GpuContext.h"

#include <GLES3/gl3.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <imgui.h>

namespace engine {

namespace {

// GLSL ES wants #version at the very start, so the text begins right after the opening bracket.
constexpr const char* kVertex = R"(#version 300 es
uniform mat4 u_projection;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Text and plain shapes share this shader: the vertex colour tints whatever the bound texture
// holds.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
    o_color = v_color * texture(u_texture, v_uv);
}
)";

constexpr std::string_view kWho = "GuiRenderer";

unsigned Link() {
    return gl_program::Link(gl_program::Compile(GL_VERTEX_SHADER, kVertex, kWho),
                            gl_program::Compile(GL_FRAGMENT_SHADER, kFragment, kWho), kWho);
}

// With a buffer bound, GL takes byte offsets into it in the form of pointers.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

GuiRenderer::GuiRenderer() {
    program_ = Link();
    if (program_ == 0) {
        // With program_ at 0 the destructor has nothing to delete either, and Gui::Initialize()
        // gives up on a renderer that is not ready.
        return;
    }
    projection_ = glGetUniformLocation(program_, "u_projection");
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    constexpr auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
    // Each call records the bound vertexBuffer_ in the vertex array, so Draw() can refill the
    // buffer without describing the layout again. The locations match those in kVertex.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ImDrawVert, uv)));
    // Normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          Offset(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    MakeFontTexture();
}

GuiRenderer::~GuiRenderer() {
    // The GL names went with the context if it is gone, and no GL call may be made then.
    if (!gpu::ContextAlive() || program_ == 0) {
        return;
    }
    glDeleteProgram(program_);
    gpu::DeleteMeshObjects(vertexBuffer_, indexBuffer_, vertexArray_);
    gpu::DeleteTexture(fontTexture_);
}

void GuiRenderer::MakeFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    glGenTextures(1, &fontTexture_);
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    // The default minifying filter needs mipmaps. None are uploaded, and without this the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The handle points at the texture's name, which lives as long as this renderer.
    io.Fonts->SetTexID(&fontTexture_);
}

void GuiRenderer::SetState(int windowWidth, int windowHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has factors of its own so that the target keeps its coverage: 0.5 drawn over 1 gives
    // 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Without depth testing, what is drawn later lies on top, which is the order ImGui's lists
    // rely on.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    // Column by column, as GL reads it. In a window of 800 by 600, x runs from 0 to 800 as -1 to
    // 1, and y from 0 to 600 as 1 to -1, which puts the origin at the top left.
    const std::array<float, 16> ortho{2.0f / w, 0, 0,  0, 0,  -2.0f / h, 0, 0,
                                      0,        0, -1, 0, -1, 1,         0, 1};
    glUniformMatrix4fv(projection_, 1, GL_FALSE, ortho.data());
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_);
}

void GuiRenderer::Draw(const ImDrawData& data, int windowWidth, int windowHeight) {
    // A window without area would also mean dividing by 0 in the projection.
    if (!Ready() || windowWidth <= 0 || windowHeight <= 0) {
        return;
    }
    SetState(windowWidth, windowHeight);
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        // This binding belongs to the vertex array, so SetState() must have bound vertexArray_
        // before.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // Nothing would show, and glScissor() rejects a negative width or height.
            if (clip.z <= clip.x || clip.w <= clip.y) {
                continue;
            }
            // The clip rectangle holds left, top, right and bottom, counted from the top, while GL
            // counts from the bottom. With a height of 600 and a bottom edge at 150, the box
            // starts at 450.
            glScissor(static_cast<GLint>(clip.x), static_cast<GLint>(windowHeight - clip.w),
                      static_cast<GLsizei>(clip.z - clip.x), static_cast<GLsizei>(clip.w - clip.y));
            // A texture id is a pointer to a GL name, as MakeFontTexture() sets it, not the name
            // itself. Null binds no texture.
            const auto* texture = static_cast<const GLuint*>(command.TextureId);
            glBindTexture(GL_TEXTURE_2D, texture ? *texture : 0);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
                           sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                           Offset(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    // The scissor box and the depth mask also limit glClear(), so leaving them set would spoil the
    // clearing of the next frame. Blending, culling and depth testing stay as SetState() left
    // them.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace engine

#include "engine/render/GpuContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <atomic>

namespace engine {

namespace gpu {

namespace {
std::atomic<bool> alive{false};
} // namespace

bool ContextAlive() {
    return alive.load();
}

void SetContextAlive(bool value) {
    alive.store(value);
}

void DeleteMeshObjects(uint32_t vertexBuffer, uint32_t indexBuffer, uint32_t vertexArray) {
    if (!ContextAlive()) {
        return;
    }
    if (vertexArray != 0) {
        glDeleteVertexArrays(1, &vertexArray);
    }
    const GLuint buffers[] = {vertexBuffer, indexBuffer};
    glDeleteBuffers(2, buffers); // zeros are ignored
}

void DeleteTexture(uint32_t handle) {
    if (ContextAlive() && handle != 0) {
        glDeleteTextures(1, &handle);
    }
}

} // namespace gpu

Mesh::~Mesh() {
    gpu::DeleteMeshObjects(gpuVertexBuffer, gpuIndexBuffer, gpuVertexArray);
}

Texture::~Texture() {
    gpu::DeleteTexture(gpuHandle);
}

} // namespace engine

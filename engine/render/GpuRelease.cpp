/*
 * Holds the state of the GL context (alive flag, owning thread, generation) and frees the GPU
 * objects of dying meshes and textures. The destructors compare generations first and the delete
 * functions then check that the context is alive, so names that went with a lost context are left
 * alone.
 */
#include "engine/render/GpuContext.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <atomic>
#include <thread>

namespace engine {

namespace gpu {

namespace {
std::atomic<bool> alive{false};
std::thread::id contextThread;
std::atomic<uint32_t> generation{0};
} // namespace

bool ContextAlive() {
    return alive.load();
}

void SetContextAlive(bool value) {
    if (value) {
        // The thread id is written before alive is stored, so a thread that loads true in
        // CanCallGl finds the id in place.
        contextThread = std::this_thread::get_id();
        ++generation;
    }
    alive.store(value);
}

uint32_t ContextGeneration() {
    return generation.load();
}

bool CanCallGl() {
    return ContextAlive() && std::this_thread::get_id() == contextThread;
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

// Names from an earlier context may since have been given to other objects.
Mesh::~Mesh() {
    if (gpuGeneration == gpu::ContextGeneration()) {
        gpu::DeleteMeshObjects(gpuVertexBuffer, gpuIndexBuffer, gpuVertexArray);
    }
}

Texture::~Texture() {
    if (gpuGeneration == gpu::ContextGeneration()) {
        gpu::DeleteTexture(gpuHandle);
    }
}

} // namespace engine

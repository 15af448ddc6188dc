#pragma once
// Particles: emitted over time and in bursts from a shape, moved by their speed and gravity,
// coloured and sized over their lifetime, and drawn as quads that face the camera or stretch along
// their velocity (speed lines, sparks). The system moves on in LateUpdate whether or not it is
// seen; Quality::Current().particleDensity scales what it emits by itself.
//
//     ParticleSystem& sparks = object.AddComponent<ParticleSystem>();
//     sparks.looping = false;
//     sparks.rateOverTime = 0;
//     sparks.bursts = {{0.0f, 30}};
//     sparks.renderMode = ParticleRenderMode::Stretched;
//     sparks.Play();
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

#include <utility>
#include <vector>

namespace engine {

struct FloatRange {
    float min = 0;
    float max = 0;
    FloatRange() = default;
    FloatRange(float both)
        : min(both)
        , max(both) {}
    FloatRange(float low, float high)
        : min(low)
        , max(high) {}
};

struct ColorRange {
    Color a = colors::kWhite;
    Color b = colors::kWhite;
};

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 0;
};

enum class ParticleShape { Sphere, Hemisphere, Cone, Box, Edge };
enum class ParticleSpace { Local, World };
enum class ParticleRenderMode { Billboard, Stretched };

class ParticleSystem : public Copyable<ParticleSystem, MeshRenderer> {
public:
    ParticleSystem();

    float duration = 5; // seconds of a cycle
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};     // whole width
    FloatRange startRotation{0}; // degrees, for billboards
    ColorRange startColor;
    Vec3 gravity{0}; // world units per second squared
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;

    float rateOverTime = 10; // particles a second
    std::vector<ParticleBurst> bursts;

    // Sphere and hemisphere (its dome towards +z) of `radius`; a cone along +z opening by
    // `angle` degrees from a disc of `radius`; a box of `boxSize` emitting along +z; an edge of
    // length 2 x `radius` along x emitting along +y.
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;
    Vec3 boxSize{1};

    // Keys of (age 0..1, value) multiplying the start colour and size; empty leaves them.
    std::vector<std::pair<float, Color>> colorOverLifetime;
    std::vector<std::pair<float, float>> sizeOverLifetime;

    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    float lengthScale = 2;      // stretched: length per size
    float velocityScale = 0.0f; // stretched: more length per unit of speed
    // The look when no material is set: a particle material of this texture and blend.
    std::shared_ptr<Texture> texture;
    BlendMode blendMode = BlendMode::Alpha;

    void Play();
    // Stops emitting; the living particles go on to the end of their lives unless cleared.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    void Emit(int count);
    // Moves the system on by `seconds` and rebuilds its mesh.
    void Simulate(float seconds);

    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    bool IsEmitting() const { return emitting_; }
    size_t ParticleCount() const { return live_.particles.size(); }
    float CycleTime() const { return live_.time; } // seconds into the current cycle

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size = 1;
        float rotation = 0; // radians
        float age = 0;
        float lifetime = 1;
    };
    const std::vector<Particle>& Particles() const { return live_.particles; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    // What a copy starts without: its own particles and mesh.
    struct Live {
        Live() = default;
        Live(const Live&) {}
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, so it is safe.
        Live& operator=(const Live&) { return *this; }
        std::vector<Particle> particles;
        std::shared_ptr<Mesh> mesh;
        float time = 0;
        float emitDebt = 0;
    };

    void Step(float dt);
    void EmitDue(float from, float to, float dt);
    void Spawn();
    void Age(float dt);
    void Rebuild();
    void AppendQuad(Mesh& m, const Particle& p, float sizeScale, const Color& tintOverLife);
    void EnsureMaterial();

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    Live live_;
};

} // namespace engine

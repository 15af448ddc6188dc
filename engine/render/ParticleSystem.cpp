/*
 * Simulates particles on the CPU and rewrites one mesh from them. Each LateUpdate goes through
 * Simulate: Step ages the living particles and then emits what is due, and Rebuild turns the
 * survivors into quads. Rate, bursts and Emit all end in Spawn, which enforces maxParticles.
 * playing_ outlasts emitting_ when a cycle runs out, until the last particle has died; paused_
 * holds back Step but not Rebuild.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/scene/Quality.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace engine {

namespace {

constexpr int kTransparentQueue = 3000;

float Pick(const FloatRange& r) {
    return r.min == r.max ? r.min : Random::Range(r.min, r.max);
}

Color Pick(const ColorRange& r) {
    return r.a == r.b ? r.a : Lerp(r.a, r.b, Random::Value());
}

// Keys must be non-empty and in ascending order; times outside them take the end values. With keys
// (0, 1), (0.5, 3) and (1, 0), t = 0.25 lies halfway through the first span and gives 2.
template <class T, class L>
T Sample(const std::vector<std::pair<float, T>>& keys, float t, L lerp) {
    if (keys.front().first >= t) {
        return keys.front().second;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].first >= t) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            return lerp(v0, v1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f);
        }
    }
    return keys.back().second;
}

Vec3 RandomDirection() {
    const Vec3 v = Random::InsideUnitSphere();
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : axis::kUp;
}

struct Emission {
    Vec3 position;
    Vec3 direction;
};

// One disc point sets both the start and the tilt, so particles leave the centre straight and the
// rim at the full angle. At 45 degrees a point halfway out tilts by atan(0.5), about 27 degrees.
// The clamp keeps the tangent finite short of 90.
Emission FromCone(float radius, float angleDegrees) {
    const Vec2 disc = Random::InsideUnitCircle();
    const float spread = std::tan(std::clamp(angleDegrees, 0.0f, 89.0f) * kDegToRad);
    const Vec3 dir = glm::normalize(Vec3(disc * spread, 1));
    return {Vec3(disc * radius, 0), dir};
}

} // namespace

ParticleSystem::ParticleSystem() {
    worldSpaceMesh = false;
    castShadows = false;
}

void ParticleSystem::Awake() {
    live_.mesh = std::make_shared<Mesh>();
    live_.mesh->name = object().Name() + " particles";
    live_.mesh->dynamic = true;
    mesh = live_.mesh;
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::LateUpdate() {
    Simulate(engine::Time::DeltaTime());
}

// Restarts the cycle only from a stopped state; otherwise it lifts a pause and turns emission on,
// keeping the cycle time. The span starts at -1 because its lower end is excluded, which would
// miss a burst at 0.
void ParticleSystem::Play() {
    if (!playing_) {
        live_.time = 0;
        live_.emitDebt = 0;
        // Bursts at the very start go out now.
        EmitDue(-1.0f, 0.0f, 0);
    }
    playing_ = true;
    paused_ = false;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    paused_ = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Pause() {
    paused_ = true;
}

// Rebuilds at once so that the old quads are not drawn until the next update.
void ParticleSystem::Clear() {
    live_.particles.clear();
    Rebuild();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!paused_ && seconds > 0) {
        Step(seconds);
    }
    // Runs even when no time passes, so particles emitted by hand during a pause still appear.
    Rebuild();
}

void ParticleSystem::Step(float dt) {
    // Ageing comes first, so particles emitted in this step start at age 0 and unmoved.
    Age(dt);
    if (!emitting_) {
        return;
    }
    const float from = live_.time;
    live_.time += dt;
    // The floor also lets the loop below end when duration is zero.
    const float cycle = std::max(duration, 1e-3f);
    if (live_.time >= cycle && !looping) {
        // Only the rest of the cycle counts for the rate: a step of 0.3 from 4.9 in a cycle of 5
        // emits for 0.1 seconds.
        EmitDue(from, cycle, cycle - from);
        emitting_ = false;
        return;
    }
    // When looping, the same step emits the rate for all 0.3 seconds here; the loop then wraps the
    // time to 0.2 and passes dt 0, adding only the new cycle's bursts.
    EmitDue(from, std::min(live_.time, cycle), dt);
    while (live_.time >= cycle) {
        live_.time -= cycle;
        EmitDue(-1.0f, live_.time, 0);
    }
}

// Emits what falls due in the cycle's span (from, to]: the rate's share of `dt` and the bursts.
void ParticleSystem::EmitDue(float from, float to, float dt) {
    const float density = Quality::Current().particleDensity;
    // The fraction is carried over: 10 a second at density 1 and steps of 0.25 gives 2.5, so 2 go
    // out, and the next step's 3.0 sends 3.
    live_.emitDebt += std::max(rateOverTime, 0.0f) * density * dt;
    const int due = static_cast<int>(live_.emitDebt);
    live_.emitDebt -= static_cast<float>(due);
    Emit(due);
    for (const ParticleBurst& burst : bursts) {
        if (burst.time > from && burst.time <= to) {
            Emit(static_cast<int>(std::lround(static_cast<float>(burst.count) * density)));
        }
    }
}

void ParticleSystem::Spawn() {
    if (static_cast<int>(live_.particles.size()) >= maxParticles) {
        return;
    }
    Emission e;
    switch (shape) {
    case ParticleShape::Sphere:
    case ParticleShape::Hemisphere:
        e.direction = RandomDirection();
        if (shape == ParticleShape::Hemisphere) {
            e.direction.z = std::abs(e.direction.z);
        }
        // The cube root spreads particles evenly through the volume: a random 0.125 gives half the
        // radius, which encloses an eighth of the sphere.
        e.position = e.direction * (radius * std::cbrt(Random::Value()));
        break;
    case ParticleShape::Cone:
        e = FromCone(radius, angle);
        break;
    case ParticleShape::Box:
        e.position = (Vec3(Random::Value(), Random::Value(), Random::Value()) - 0.5f) * boxSize;
        e.direction = axis::kForward;
        break;
    case ParticleShape::Edge:
        e.position = Vec3(Random::Range(-radius, radius), 0, 0);
        e.direction = axis::kUp;
        break;
    }
    Particle p;
    const float speed = Pick(startSpeed);
    // World particles stay behind when the object moves; local ones are carried along by its
    // transform at drawing.
    if (simulationSpace == ParticleSpace::World) {
        p.position = transform().TransformPoint(e.position);
        p.velocity = transform().TransformDirection(e.direction) * speed;
    } else {
        p.position = e.position;
        p.velocity = e.direction * speed;
    }
    p.color = Pick(startColor);
    p.size = Pick(startSize);
    p.rotation = Pick(startRotation) * kDegToRad;
    p.lifetime = std::max(Pick(startLifetime), 1e-3f);
    live_.particles.push_back(p);
}

void ParticleSystem::Age(float dt) {
    // Gravity is given in world axes, so local particles need it turned into the object's frame,
    // anew each step in case the object rotates.
    const Vec3 pull = simulationSpace == ParticleSpace::World
                          ? gravity
                          : transform().InverseTransformDirection(gravity);
    auto& all = live_.particles;
    for (Particle& p : all) {
        p.age += dt;
        p.velocity += pull * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(all, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_ && all.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::Rebuild() {
    if (!live_.mesh) {
        return;
    }
    EnsureMaterial();
    worldSpaceMesh = simulationSpace == ParticleSpace::World;
    Mesh& m = *live_.mesh;
    m.Clear();
    float reach = 0;
    for (const Particle& p : live_.particles) {
        const float t = p.age / p.lifetime;
        const float scale = sizeOverLifetime.empty()
                                ? 1.0f
                                : Sample(sizeOverLifetime, t,
                                         [](float a, float b, float k) { return a + (b - a) * k; });
        const Color tint =
            colorOverLifetime.empty()
                ? colors::kWhite
                : Sample(colorOverLifetime, t,
                         [](const Color& a, const Color& b, float k) { return Lerp(a, b, k); });
        AppendQuad(m, p, scale, tint);
        // The vertices sit at particle centres, so the bounds must grow by the longest quad. Size
        // 1, lengthScale 2, speed 10 and velocityScale 0.1 reach 1 x 3 + 1 = 4.
        reach = std::max(reach, p.size * scale * (1 + lengthScale) +
                                    glm::length(p.velocity) * velocityScale);
    }
    m.RecalculateBounds();
    m.bounds.extents += Vec3(reach);
}

// All four vertices share the particle's centre, so the shader must spread them: uvs name the
// corner, weights carry half the size and the rotation, and normals carry the stretch axis, zero
// for a billboard.
void ParticleSystem::AppendQuad(Mesh& m, const Particle& p, float sizeScale,
                                const Color& tintOverLife) {
    static constexpr Vec2 kCorners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const float size = p.size * sizeScale;
    Vec3 axisOfStretch(0);
    const float speed = glm::length(p.velocity);
    if (renderMode == ParticleRenderMode::Stretched && speed > 1e-4f) {
        axisOfStretch = p.velocity / speed * (size * lengthScale + speed * velocityScale);
    }
    const Color c{p.color.r * tintOverLife.r, p.color.g * tintOverLife.g,
                  p.color.b * tintOverLife.b, p.color.a * tintOverLife.a};
    const auto first = static_cast<uint32_t>(m.positions.size());
    for (const Vec2& corner : kCorners) {
        m.positions.push_back(p.position);
        m.normals.push_back(axisOfStretch);
        m.uvs.push_back(corner);
        m.colors.push_back(c.ToVec4());
        m.weights.emplace_back(size * 0.5f, p.rotation, 0, 0);
    }
    m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void ParticleSystem::EnsureMaterial() {
    // A material is made once, so later changes to texture or blendMode do not reach it.
    if (material) {
        return;
    }
    auto m = std::make_shared<Material>();
    m->name = object().Name() + " particles";
    m->shader = ShaderKind::Particle;
    m->blend = blendMode;
    m->texture = texture;
    m->renderQueue = kTransparentQueue;
    m->depthWrite = false;
    m->fog = false;
    material = std::move(m);
}

} // namespace engine

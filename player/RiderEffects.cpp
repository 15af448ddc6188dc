/*
 * Builds the rider's visual effects in code: inactive template objects for the shadow, the speed
 * lines and the daily letter, and particle systems hung under a given parent. The particle
 * functions start from Effect, which makes a silent one-shot system, and then override what
 * differs. Nothing here starts a system playing; that is left to whoever receives it. The returned
 * references point at objects created in the engine's world, so the caller does not own them.
 */
#include "player/RiderEffects.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "progression/LetterMaterial.h"

#include <memory>

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kShadowSize{0.8f, 1.1f};
constexpr float kShadowAlpha = 0.35f;
constexpr int kShadowQueue = 2500;
constexpr float kLetterSize = 0.8f;
constexpr float kLetterHeight = 0.9f;
constexpr float kGlowHeight = 0.6f; // round the rider's body, not the board

const Color kInk = Color::FromHex("2A1B52");

// A flat quad of that size, facing up (y) or toward the rider (-z).
std::shared_ptr<engine::Mesh> Quad(Vec2 size, bool upright, const Color& colour) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Half sizes, since the quad is centred on its origin: the shadow's 0.8 by 1.1 runs from -0.4
    // to 0.4 and from -0.55 to 0.55.
    const float x = size.x * 0.5f;
    const float y = size.y * 0.5f;
    if (upright) {
        mesh->positions = {{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}};
        mesh->normals.assign(4, Vec3(0, 0, -1));
    } else {
        mesh->positions = {{-x, 0, -y}, {x, 0, -y}, {x, 0, y}, {-x, 0, y}};
        mesh->normals.assign(4, engine::axis::kUp);
    }
    mesh->colors.assign(4, colour.ToVec4());
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The flat quad's corners run along x and then z, so the last two of each triangle are
    // swapped; its winding then points up, as its normals do.
    mesh->indices =
        upright ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2};
    // Has to follow the positions, from which the bounds are taken.
    mesh->RecalculateBounds();
    return mesh;
}

engine::SceneObject& Template(const char* name) {
    engine::SceneObject& object = engine::World::Get().Create(name);
    // Switched off before any component is added, so the pattern itself does not show in the
    // scene.
    object.SetActive(false);
    return object;
}

// The particles' pictures are white shapes that each system tints.
std::shared_ptr<engine::Texture> Picture(const char* name) {
    return engine::Texture::Load(std::string("Effects/") + name);
}

// Full strength for the first 60 percent of a life, then out to nothing: a particle living 1
// second fades over its last 0.4.
const std::vector<std::pair<float, Color>> kFadeOut = {{0.0f, engine::colors::kWhite},
                                                       {0.6f, engine::colors::kWhite},
                                                       {1.0f, engine::colors::kWhite.WithAlpha(0)}};

engine::ParticleSystem& Effect(engine::Transform& parent, const char* name, const char* picture) {
    engine::SceneObject& object = engine::World::Get().Create(name, &parent);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.texture = Picture(picture);
    // With no start of its own, no loop and a rate of 0, a system emits nothing until its function
    // or its caller asks for it.
    particles.playOnAwake = false;
    particles.looping = false;
    particles.rateOverTime = 0;
    // Particles stay where they were born while the parent moves on; Glow chooses the opposite.
    particles.simulationSpace = engine::ParticleSpace::World;
    return particles;
}

} // namespace

engine::SceneObject& RiderEffects::ShadowTemplate() {
    engine::SceneObject& shadow = Template("Shadow");
    auto material = std::make_shared<engine::Material>();
    material->shader = engine::ShaderKind::Shadow;
    material->blend = engine::BlendMode::Alpha;
    // White leaves the hue to the quad's vertex colours, so this value just sets how faint the
    // shadow is.
    material->color = engine::colors::kWhite.WithAlpha(kShadowAlpha);
    // A see-through quad that wrote depth could hide what is drawn behind it later.
    material->depthWrite = false;
    material->renderQueue = kShadowQueue;
    auto& renderer = shadow.AddComponent<engine::MeshRenderer>();
    renderer.mesh = Quad(kShadowSize, false, kInk);
    renderer.material = material;
    renderer.castShadows = false;
    return shadow;
}

engine::SceneObject& RiderEffects::SpeedLinesTemplate() {
    engine::SceneObject& lines = Template("HillSpeedLines");
    auto& particles = lines.AddComponent<engine::ParticleSystem>();
    particles.texture = Picture("Streak");
    particles.looping = true;
    // With lives of 0.3 to 0.45 seconds, about 70 * 0.375 = 26 streaks are in the air at once.
    particles.rateOverTime = 70;
    particles.shape = engine::ParticleShape::Box;
    particles.boxSize = Vec3(6, 3, 0.1f);
    particles.startLifetime = {0.3f, 0.45f};
    // Negative speeds send the streaks against the emission direction, between 16 * 0.3 = 4.8 and
    // 20 * 0.45 = 9 units in a lifetime.
    particles.startSpeed = {-20, -16};
    particles.startSize = {0.04f, 0.07f};
    particles.renderMode = engine::ParticleRenderMode::Stretched;
    particles.lengthScale = 25;
    particles.startColor = {Color::FromHex("FFFFFFC0"), Color::FromHex("DDF4FF90")};
    particles.colorOverLifetime = kFadeOut;
    particles.blendMode = engine::BlendMode::Additive;
    lines.transform().SetLocalPosition(Vec3(0, 1.2f, 4));
    return lines;
}

engine::SceneObject& RiderEffects::LetterTemplate() {
    engine::SceneObject& letter = Template("DailyLetter");
    engine::SceneObject& board = engine::World::Get().Create("Board", &letter.transform());
    // The board is a child, so the letter's own origin can stay on the ground while the quad spans
    // heights from 0.5 to 1.3.
    board.transform().SetLocalPosition(Vec3(0, kLetterHeight, 0));
    auto material = std::make_shared<engine::Material>();
    material->shader = engine::ShaderKind::Unlit;
    material->blend = engine::BlendMode::Alpha;
    // Both faces are drawn, so the board shows from either side.
    material->cullBackFaces = false;
    auto& renderer = board.AddComponent<engine::MeshRenderer>();
    renderer.mesh = Quad(Vec2(kLetterSize), true, engine::colors::kWhite);
    renderer.material = material;
    // The same material object as the renderer's, so a change made through the component shows on
    // the board.
    letter.AddComponent<LetterMaterial>().letterMat = material;
    return letter;
}

engine::ParticleSystem& RiderEffects::Sparks(engine::Transform& parent) {
    engine::ParticleSystem& sparks = Effect(parent, "GrindSparks", "Spark");
    sparks.looping = true;
    // Lives of 0.15 to 0.35 seconds keep some 21 to 49 sparks alive at a time.
    sparks.rateOverTime = 140;
    sparks.angle = 45;
    sparks.radius = 0.08f;
    sparks.startLifetime = {0.15f, 0.35f};
    sparks.startSpeed = {3, 6};
    sparks.startSize = {0.05f, 0.08f};
    sparks.gravity = Vec3(0, -9, 0);
    sparks.renderMode = engine::ParticleRenderMode::Stretched;
    sparks.lengthScale = 3;
    sparks.velocityScale = 0.04f;
    sparks.startColor = {Color::FromHex("FFF8C0"), Color::FromHex("FFB040")};
    // The colour moves to a transparent orange, so a spark cools as it goes out instead of just
    // fading.
    sparks.colorOverLifetime = {{0.0f, engine::colors::kWhite}, {1.0f, Color::FromHex("FF6A2000")}};
    sparks.blendMode = engine::BlendMode::Additive;
    sparks.transform().SetLocalEulerAngles(Vec3(-60, 180, 0));
    return sparks;
}

engine::ParticleSystem& RiderEffects::Smoke(engine::Transform& parent) {
    engine::ParticleSystem& smoke = Effect(parent, "Smoke", "Puff");
    // All 30 puffs come at time 0 and the system does not loop, so each play gives one cloud.
    smoke.bursts = {{0.0f, 30}};
    // As long as the longest puff lives.
    smoke.duration = 1;
    smoke.shape = engine::ParticleShape::Sphere;
    smoke.radius = 0.6f;
    smoke.startLifetime = {0.6f, 1.0f};
    smoke.startSpeed = {0.8f, 2};
    smoke.startSize = {0.7f, 1.1f};
    smoke.startRotation = {0, 360};
    smoke.startColor = {Color::FromHex("FFFFFFE0"), Color::FromHex("D8D0ECD0")};
    // A puff starts at 0.6 of its own size and swells to 1.6, so the cloud spreads while it thins.
    smoke.sizeOverLifetime = {{0.0f, 0.6f}, {1.0f, 1.6f}};
    smoke.colorOverLifetime = kFadeOut;
    return smoke;
}

engine::ParticleSystem& RiderEffects::Splash(engine::Transform& parent) {
    engine::ParticleSystem& splash = Effect(parent, "Splash", "Drop");
    // One burst for each play, as with the smoke.
    splash.bursts = {{0.0f, 40}};
    splash.duration = 1;
    splash.angle = 30;
    splash.radius = 0.3f;
    splash.startLifetime = {0.5f, 0.9f};
    splash.startSpeed = {3, 6};
    splash.startSize = {0.1f, 0.2f};
    splash.renderMode = engine::ParticleRenderMode::Stretched;
    splash.lengthScale = 1.5f;
    splash.velocityScale = 0.03f;
    // A drop sent straight up at 6 would top out after about 0.6 seconds, 1.8 units high, so the
    // longest-lived ones are seen falling back.
    splash.gravity = Vec3(0, -9.8f, 0);
    splash.startColor = {Color::FromHex("F4FDFF"), Color::FromHex("8FDCFF")};
    splash.colorOverLifetime = kFadeOut;
    splash.transform().SetLocalEulerAngles(Vec3(-90, 0, 0));
    return splash;
}

engine::ParticleSystem& RiderEffects::CoinFlash(engine::Transform& parent) {
    engine::ParticleSystem& flash = Effect(parent, "CoinFlash", "Sparkle");
    // Sets neither a rate nor a burst, so the flashes have to be emitted by the caller, one pickup
    // at a time if it wishes.
    flash.shape = engine::ParticleShape::Sphere;
    flash.radius = 0.1f;
    flash.startLifetime = {0.25f, 0.35f};
    flash.startSpeed = {0.3f, 0.6f};
    flash.startSize = {0.45f, 0.6f};
    flash.startRotation = {-20, 20};
    flash.startColor = {Color::FromHex("FFFBE0"), Color::FromHex("FFE060")};
    // Opens to full size within the first 30 percent of the life and then shrinks, which makes a
    // quick twinkle.
    flash.sizeOverLifetime = {{0.0f, 0.3f}, {0.3f, 1.0f}, {1.0f, 0.1f}};
    flash.blendMode = engine::BlendMode::Additive;
    return flash;
}

engine::ParticleSystem& RiderEffects::Glow(engine::Transform& parent, const Color& colour) {
    engine::ParticleSystem& glow = Effect(parent, "Glow", "Sparkle");
    glow.looping = true;
    // Lives of 0.4 to 0.7 seconds leave about 6 to 11 sparkles round the rider at once.
    glow.rateOverTime = 16;
    glow.shape = engine::ParticleShape::Sphere;
    glow.radius = 0.45f;
    glow.startLifetime = {0.4f, 0.7f};
    glow.startSpeed = {0.2f, 0.5f};
    glow.startSize = {0.18f, 0.3f};
    glow.startRotation = {0, 45};
    // Positive, so the sparkles drift upwards.
    glow.gravity = Vec3(0, 1.5f, 0);
    glow.startColor = {colour, colour.WithAlpha(0.7f)};
    // Ending at 0 lets a sparkle vanish without a pop, since no colour fade is set here.
    glow.sizeOverLifetime = {{0.0f, 0.2f}, {0.3f, 1.0f}, {1.0f, 0.0f}};
    // The sparkles move with the rider; in world space they would trail behind.
    glow.simulationSpace = engine::ParticleSpace::Local;
    glow.transform().SetLocalPosition(Vec3(0, kGlowHeight, 0));
    return glow;
}

/*
 * Assembles the GLSL text of one shader stage from string pieces: version and defines, the shared
 * uniforms, the stage's helpers, then a body chosen by kind. VertexSource and FragmentSource have
 * to be called with the same kind and variant, since the outputs of one body are the inputs of the
 * other. In the vertex stage points become camera-relative, then Project bends and projects them.
 * Lit and unlit shaders work in linear colour and end with fog and gamma, while sprites, text,
 * particles and lines keep sRGB throughout.
 */
#include "engine/render/ShaderSource.h"

namespace engine::shader {

namespace {

// Everything is drawn relative to the camera: positions reaching the shaders have the camera at
// the origin, and the view matrix is a rotation.
constexpr const char* kCommon = R"(
precision highp float;
layout(std140) uniform Frame {
    mat4 uViewProj;
    mat4 uInvViewProj;
    vec4 uForward;   // flattened view direction; w: 1 when fog and bend apply
    vec4 uRight;     // flattened right
    vec4 uViewRight; // the camera's own axes, for quads that face it
    vec4 uViewUp;
    vec4 uEye;       // world position of the camera
    vec4 uSunDir;
    vec4 uSunColor;
    vec4 uSkyColor;
    vec4 uGroundColor;
    vec4 uZenith;
    vec4 uMidsky;
    vec4 uHorizon;
    vec4 uBelow;
    vec4 uFog;       // start, end, amount
    vec4 uBend;      // x, y, z, start
};
uniform vec4 uColor;   // material colour, sRGB
uniform vec4 uParams;  // rim, fog on, hull width, text outline width
uniform vec4 uOutline; // text outline colour
uniform vec4 uClip;    // world x and y: min, max
uniform vec2 uTexOffset; // scrolls the texture coordinates of 3-D meshes
uniform sampler2D uTex;
#ifdef SHADOWED
layout(std140) uniform Shadow {
    mat4 uShadowMatrix; // camera-relative point to the map
    vec4 uShadowParams; // fade start and end ahead, normal offset, one texel of the map
};
#endif
)";

// Matrices arrive as rows, so one dot product with (p, 1) gives one coordinate. Bone 5 starts at
// uBones[15], and 64 bones fill the 192 vectors. The skinned path ignores the instance rows, so
// the bones must already lead to camera-relative space, and the weights are used as given, so they
// should sum to 1. In Project, vClipXY is taken before the bend, which keeps clip rectangles in
// the straight world. With a bend start of 20 and a point 50 ahead, d is 30, and a uBend.x of
// 0.0001 shifts it 0.09 to the right.
constexpr const char* kVertexCommon = R"(
layout(location=0) in vec3 aPos;
layout(location=1) in vec3 aNormal;
layout(location=2) in vec4 aColor;
layout(location=3) in vec2 aUv;
layout(location=4) in vec4 aJoints;
layout(location=5) in vec4 aWeights;
layout(location=6) in vec4 aRow0;
layout(location=7) in vec4 aRow1;
layout(location=8) in vec4 aRow2;
layout(location=9) in vec4 aTint;
#ifdef SKINNED
uniform vec4 uBones[192];
#endif
out vec2 vClipXY;
vec3 Place(vec3 p) {
    vec4 q = vec4(p, 1.);
    return vec3(dot(aRow0, q), dot(aRow1, q), dot(aRow2, q));
}
vec3 Turn(vec3 n) { return vec3(dot(aRow0.xyz, n), dot(aRow1.xyz, n), dot(aRow2.xyz, n)); }
void Skin(out vec3 P, out vec3 N) {
#ifdef SKINNED
    P = vec3(0.); N = vec3(0.);
    vec4 q = vec4(aPos, 1.);
    for (int k = 0; k < 4; ++k) {
        int b = int(aJoints[k]) * 3;
        float w = aWeights[k];
        P += w * vec3(dot(uBones[b], q), dot(uBones[b + 1], q), dot(uBones[b + 2], q));
        N += w * vec3(dot(uBones[b].xyz, aNormal), dot(uBones[b + 1].xyz, aNormal), dot(uBones[b + 2].xyz, aNormal));
    }
#else
    P = Place(aPos); N = Turn(aNormal);
#endif
}
// Bends the far world and projects; `ahead` is the distance along the view.
vec4 Project(vec3 P, out float ahead) {
    ahead = dot(P, uForward.xyz);
    vClipXY = P.xy + uEye.xy;
    float d = max(ahead - uBend.w, 0.) * uForward.w * uParams.y;
    vec3 b = uRight.xyz * (uBend.x * d * d) + vec3(0., (uBend.y + uBend.z * d) * d * d, 0.);
    return uViewProj * vec4(P + b, 1.);
}
vec3 Linear(vec3 c) { return pow(c, vec3(2.2)); }
)";

// Fog needs a start and an end that differ, as their difference divides. Halfway, t is 0.5 and the
// curve gives 0.354 times roughly the fog amount; the t^8 term is still only 0.004 there but
// reaches 1 at the end, where the horizon colour covers everything whatever the amount. Either
// uForward.w or uParams.y at 0 turns it off, and the same two switch off the bend in Project.
// Gamma undoes the vertex stage's Linear.
constexpr const char* kFragmentCommon = R"(
in vec2 vClipXY;
out vec4 oColor;
void Clip() {
#ifdef CLIPPED
    if (any(lessThan(vClipXY, uClip.xy)) || any(greaterThan(vClipXY, uClip.zw))) discard;
#endif
}
// Fog thickens towards its end and there hides everything, so nothing pops in at the back plane.
vec3 Fog(vec3 c, float ahead) {
    float t = clamp((ahead - uFog.x) / (uFog.y - uFog.x), 0., 1.);
    float t4 = t * t; t4 *= t4;
    float f = t * sqrt(t) * mix(uFog.z, 1., t4 * t4) * uForward.w * uParams.y;
    return mix(c, uHorizon.rgb, f);
}
vec3 Gamma(vec3 c) { return pow(c, vec3(1. / 2.2)); }
)";

// Light is worked out per vertex. The sun's smoothstep starts slightly behind the edge of the lit
// side, so a normal square to the sun still gets about 0.017 of it, and full sun comes from a dot
// product of 0.6 upwards. The normal must be unit length after skinning or scaling, or both this
// and the hull's width would change with scale. A hull vertex also moves 0.02 away from the
// camera, besides its push along the normal. The tint is turned linear, but aColor is multiplied
// as it comes, and its alpha passes through without the tint's because the fragment stage reads it
// as a surface setting.
constexpr const char* kLitVertex = R"(
out vec3 vPos; out vec3 vNormal; out vec4 vColor; out vec3 vLight; out vec2 vUv; out float vAhead;
#ifdef SHADOWED
out vec3 vSun; out vec3 vShadowPos;
#endif
void main() {
    vec3 P, N;
    Skin(P, N);
    N = normalize(N);
#ifdef HULL
    P += N * uParams.z + normalize(P) * .02;
#endif
    vec4 tint = aTint * uColor;
    vColor = vec4(aColor.rgb * Linear(tint.rgb), aColor.a);
#ifdef SHADOWED
    // The sun's share waits for the map, which is read a little off the surface against acne.
    vSun = uSunColor.rgb * smoothstep(-.05, .6, dot(N, uSunDir.xyz));
    vLight = mix(uGroundColor.rgb, uSkyColor.rgb, N.y * .5 + .5);
    vShadowPos = (uShadowMatrix * vec4(P + N * uShadowParams.z, 1.)).xyz;
#else
    vLight = uSunColor.rgb * smoothstep(-.05, .6, dot(N, uSunDir.xyz)) + mix(uGroundColor.rgb, uSkyColor.rgb, N.y * .5 + .5);
#endif
    vPos = P; vNormal = N; vUv = aUv + uTexOffset;
    gl_Position = Project(P, vAhead);
}
)";

constexpr const char* kLitFragment = R"(
in vec3 vPos; in vec3 vNormal; in vec4 vColor; in vec3 vLight; in vec2 vUv; in float vAhead;
#ifdef SHADOWED
in vec3 vSun; in vec3 vShadowPos;
uniform highp sampler2DShadow uShadowMap;
// Four bilinear compares round the point give an edge a few texels soft. Towards the map's far
// end the shadow fades into sunlight, and off the map it is sunlight, so that nothing pops.
float Sunlit() {
    vec3 s = vShadowPos;
    vec3 off = abs(s - .5);
    float outside = step(.5, max(max(off.x, off.y), off.z));
    float fade = max(smoothstep(uShadowParams.x, uShadowParams.y, vAhead), outside);
    // Most of the far picture needs no taps at all.
    if (fade >= 1.) return 1.;
    float e = uShadowParams.w * .8;
    float lit = .25 * (texture(uShadowMap, s + vec3(e * 2., e * .4, 0.)) + texture(uShadowMap, s - vec3(e * 2., e * .4, 0.))
        + texture(uShadowMap, s + vec3(-e * .8, e, 0.)) + texture(uShadowMap, s + vec3(e * .8, -e, 0.)));
    return mix(lit, 1., fade);
}
#endif
void main() {
    Clip();
#ifdef HULL
    oColor = vec4(Gamma(vColor.rgb * .1 + vec3(.015, .006, .05)), 1.);
#else
    vec3 k = vColor.rgb;
#ifdef TEXTURED
    vec3 t = texture(uTex, vUv).rgb;
    k *= t * t;
#endif
#ifndef PLAIN
    vec3 n = normalize(vNormal), v = normalize(-vPos);
#endif
    vec3 c = k * vLight;
#ifdef SHADOWED
    float lit = Sunlit();
    c += k * vSun * lit;
#else
    const float lit = 1.;
#endif
#ifndef PLAIN
    float g = min(vColor.a * 2., 1.);
    if (g > 0.) c += g * .35 * lit * pow(max(dot(n, normalize(v + uSunDir.xyz)), 0.), 40.);
    float f = 1. - max(dot(n, v), 0.);
    c += uParams.x * f * f * f * (k * .7 + .3) * vec3(1., .95, .85) * (n.y * .4 + .6);
#endif
    c = mix(c, k, clamp(vColor.a * 2. - 1., 0., 1.));
    oColor = vec4(Gamma(Fog(c, vAhead)), 1.);
#endif
}
)";

// Depth from the sun, unbent: shadows are cast in the world as it is.
constexpr const char* kDepthVertex = R"(
void main() {
    vec3 P, N;
    Skin(P, N);
    gl_Position = uViewProj * vec4(P, 1.);
}
)";

// Depth is written by the fixed pipeline, so the body stays empty.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// Unlike in the lit shader, alpha is opacity here, so the tint's alpha multiplies in. Only the
// colour goes through Linear; alpha has no gamma curve.
constexpr const char* kUnlitVertex = R"(
out vec4 vColor; out vec2 vUv; out float vAhead;
void main() {
    vec3 P, N;
    Skin(P, N);
    vec4 tint = aTint * uColor;
    vColor = vec4(aColor.rgb * Linear(tint.rgb), aColor.a * tint.a);
    vUv = aUv + uTexOffset;
    gl_Position = Project(P, vAhead);
}
)";

// Texture colour is squared into roughly linear space to match vColor, while its alpha is used as
// stored. Fog changes the colour only, so a translucent surface keeps its opacity at a distance.
constexpr const char* kUnlitFragment = R"(
in vec4 vColor; in vec2 vUv; in float vAhead;
void main() {
    Clip();
    vec4 c = vColor;
#ifdef TEXTURED
    vec4 t = texture(uTex, vUv);
    c *= vec4(t.rgb * t.rgb, t.a);
#endif
    oColor = vec4(Gamma(Fog(c.rgb, vAhead)), c.a);
}
)";

// Screens: sRGB colours straight through, no fog.
constexpr const char* kFlatVertex = R"(
out vec4 vColor; out vec2 vUv;
void main() {
    vec3 P = Place(aPos);
    vColor = aColor * aTint * uColor;
    vUv = aUv;
    float ahead;
    gl_Position = Project(P, ahead);
}
)";

// Both factors are still sRGB, so there is no squaring before and no Gamma after; adding just one
// of them would shift the colours of every sprite.
constexpr const char* kSpriteFragment = R"(
in vec4 vColor; in vec2 vUv;
void main() {
    Clip();
    oColor = texture(uTex, vUv) * vColor;
}
)";

// The distance field is in alpha: 0.5 on the glyph's edge, rising inside.
constexpr const char* kTextFragment = R"(
in vec4 vColor; in vec2 vUv;
void main() {
    Clip();
    float d = texture(uTex, vUv).a;
    float w = max(fwidth(d) * .75, 1e-4);
    float fill = smoothstep(.5 - w, .5 + w, d);
    if (uParams.w <= 0.) {
        oColor = vec4(vColor.rgb, vColor.a * fill);
        return;
    }
    float edge = smoothstep(.5 - uParams.w - w, .5 - uParams.w + w, d);
    oColor = vec4(mix(uOutline.rgb, vColor.rgb, fill), mix(edge * uOutline.a, vColor.a, fill));
}
)";

// A round blob inside the quad's texture square. Opacity is full in the middle, starts to fall
// where the squared radius passes 0.1 and is zero at the circle touching the sides, so the corners
// are empty. At uv (0.75, 0.5) the squared radius is 0.25, which leaves about 0.93 of the alpha.
constexpr const char* kShadowFragment = R"(
in vec4 vColor; in vec2 vUv;
void main() {
    vec2 q = vUv * 2. - 1.;
    float a = 1. - smoothstep(.1, 1., dot(q, q));
    oColor = vec4(vColor.rgb, vColor.a * a);
}
)";

// Particles: centre in aPos, corner in aUv, half size in aWeights.x, spin in aWeights.y, and for
// stretched ones the whole length along the velocity in aNormal.
constexpr const char* kParticleVertex = R"(
out vec4 vColor; out vec2 vUv;
void main() {
    vec3 C = Place(aPos);
    vec2 corner = aUv * 2. - 1.;
    float size = aWeights.x;
    vec3 axis = Turn(aNormal);
    vec3 P;
    if (dot(axis, axis) > 1e-10) {
        vec3 side = normalize(cross(axis, C)) * size;
        P = C + side * corner.x + axis * (.5 * corner.y);
    } else {
        float s = sin(aWeights.y), c = cos(aWeights.y);
        vec2 r = vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y) * size;
        P = C + uViewRight.xyz * r.x + uViewUp.xyz * r.y;
    }
    vColor = aColor * aTint * uColor;
    vUv = aUv;
    float ahead;
    gl_Position = Project(P, ahead);
}
)";

// Lines: a point in aPos, the segment's direction in aNormal, half width in aWeights.x and the
// side (0 or 1) in aUv.y. Zero width draws plain GL lines.
constexpr const char* kLineVertex = R"(
out vec4 vColor; out vec2 vUv;
void main() {
    vec3 C = Place(aPos);
    vec3 dir = Turn(aNormal);
    vec3 side = cross(dir, C);
    float len = length(side);
    vec3 P = C;
    if (aWeights.x > 0. && len > 1e-8) P += side / len * aWeights.x * (aUv.y * 2. - 1.);
    vColor = aColor * aTint * uColor;
    vUv = aUv;
    float ahead;
    gl_Position = Project(P, ahead);
}
)";

// Shared by particles and lines, whose vertex bodies both hand over sRGB colour and uv. No fog is
// applied, though Project still bends their positions.
constexpr const char* kColorFragment = R"(
in vec4 vColor; in vec2 vUv;
void main() {
    Clip();
#ifdef TEXTURED
    oColor = texture(uTex, vUv) * vColor;
#else
    oColor = vColor;
#endif
}
)";

// Needs no vertex buffer: ids 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that
// covers the whole screen. With z equal to w it lies exactly on the far plane, so it passes
// against a depth cleared to 1 only if the test accepts equality. The camera is at the origin, so
// an unprojected point is itself the ray's direction.
constexpr const char* kSkyVertex = R"(
out vec3 vRay;
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 4. - 1.;
    gl_Position = vec4(p, 1., 1.);
    vec4 r = uInvViewProj * vec4(p, 0., 1.);
    vRay = r.xyz / r.w;
}
)";

// The sky is built without kFragmentCommon, which is why it declares its own oColor and Gamma.
// Here h is the sine of the ray's elevation: the horizon colour turns into the middle one by 0.17,
// and the zenith colour takes over between 0.1 and 0.42, about 25 degrees up. The two ranges
// overlap, so no band shows between them.
constexpr const char* kSkyFragment = R"(
in vec3 vRay;
out vec4 oColor;
vec3 Gamma(vec3 c) { return pow(c, vec3(1. / 2.2)); }
void main() {
    float h = normalize(vRay).y;
    vec3 c = mix(mix(uHorizon.rgb, uMidsky.rgb, smoothstep(0., .17, h)), uZenith.rgb, smoothstep(.1, .42, h));
    c = mix(c, mix(uBelow.rgb, uHorizon.rgb, .45 * smoothstep(-.06, -.02, h)), smoothstep(-.021, -.023, h));
    oColor = vec4(Gamma(c), 1.);
}
)";

// Depth has no define of its own: that bit picks other bodies in VertexSource and FragmentSource.
std::string Defines(uint32_t variant) {
    // GLSL wants the version directive before anything else in the source, so every other piece is
    // appended to it.
    std::string out = "#version 300 es\n";
    if (variant & kTextured) {
        out += "#define TEXTURED\n";
    }
    if (variant & kSkinned) {
        out += "#define SKINNED\n";
    }
    if (variant & kHull) {
        out += "#define HULL\n";
    }
    if (variant & kClipped) {
        out += "#define CLIPPED\n";
    }
    if (variant & kShadowed) {
        out += "#define SHADOWED\n";
    }
    if (variant & kPlain) {
        out += "#define PLAIN\n";
    }
    // The common block comes after the defines because it tests SHADOWED itself.
    return out + kCommon;
}

// What is returned here has to write each varying that FragmentBody's choice for the same kind
// reads.
const char* VertexBody(int kind) {
    switch (static_cast<ShaderKind>(kind)) {
    case ShaderKind::Lit:
        return kLitVertex;
    case ShaderKind::Unlit:
        return kUnlitVertex;
    case ShaderKind::Particle:
        return kParticleVertex;
    case ShaderKind::Line:
        return kLineVertex;
    case ShaderKind::Sprite:
    case ShaderKind::Text:
    case ShaderKind::Shadow:
        return kFlatVertex;
    }
    // A value outside the enum ends up here, and in kColorFragment on the other side; those two
    // agree on vColor and vUv, so they still link.
    return kFlatVertex;
}

// Mirrors VertexBody. A new kind needs a case in both, or it silently gets the fallback pair.
const char* FragmentBody(int kind) {
    switch (static_cast<ShaderKind>(kind)) {
    case ShaderKind::Lit:
        return kLitFragment;
    case ShaderKind::Unlit:
        return kUnlitFragment;
    case ShaderKind::Sprite:
        return kSpriteFragment;
    case ShaderKind::Text:
        return kTextFragment;
    case ShaderKind::Shadow:
        return kShadowFragment;
    case ShaderKind::Particle:
    case ShaderKind::Line:
        return kColorFragment;
    }
    return kColorFragment;
}

} // namespace

std::string VertexSource(int kind, uint32_t variant) {
    // The sky's kind is -1, not a ShaderKind, so it is taken out before the cast in VertexBody.
    // Its variant bits are ignored.
    if (kind == kSkyKind) {
        return Defines(0) + kSkyVertex;
    }
    // Depth overrides the kind, so all kinds share one depth body. The other bits still count:
    // kSkinned decides how Skin places the vertex.
    if (variant & kDepth) {
        return Defines(variant) + kVertexCommon + kDepthVertex;
    }
    return Defines(variant) + kVertexCommon + VertexBody(kind);
}

std::string FragmentSource(int kind, uint32_t variant) {
    if (kind == kSkyKind) {
        return Defines(0) + kSkyFragment;
    }
    // Tested in the same order as in VertexSource, so a depth vertex stage is paired with the
    // empty fragment body.
    if (variant & kDepth) {
        return Defines(variant) + kFragmentCommon + kDepthFragment;
    }
    return Defines(variant) + kFragmentCommon + FragmentBody(kind);
}

} // namespace engine::shader

/*
 * Checks how curves are read: vectors at, between and outside the keys, rotations halfway along an
 * arc, and the test that turns away malformed curves. The table rows share one three-key curve and
 * vary only time and interpolation. The malformed curves are an empty one and copies of a good one
 * with a single defect each.
 */
#include "engine/animation/CurveSampling.h"

#include "AnimationFixture.h"

using namespace animtest;

namespace {

struct SampleCase {
    const char* label;
    CurveInterpolation interpolation;
    float time;
    float expected;
};

// The keys are 2 at 0.5 s, 4 at 1 s and 0 at 2 s. At 0.75 s a linear read is halfway up the first
// span, 2 + 0.5 * 2 = 3. Times outside the keys hold the nearest end key, and a NaN time reads the
// first key.
const SampleCase kSampleCases[] = {
    {"before the first key", CurveInterpolation::Linear, -1.0f, 2.0f},
    {"on the first key", CurveInterpolation::Linear, 0.5f, 2.0f},
    {"between keys", CurveInterpolation::Linear, 0.75f, 3.0f},
    {"on a middle key", CurveInterpolation::Linear, 1.0f, 4.0f},
    {"second span", CurveInterpolation::Linear, 1.5f, 2.0f},
    {"after the last key", CurveInterpolation::Linear, 9.0f, 0.0f},
    {"step holds the key before", CurveInterpolation::Step, 0.99f, 2.0f},
    {"step on a key", CurveInterpolation::Step, 1.0f, 4.0f},
    {"not a number", CurveInterpolation::Linear, std::nanf(""), 2.0f},
};

} // namespace

TEST(CurveSampling, ReadsVectorsBetweenAndBeyondKeys) {
    for (const SampleCase& c : kSampleCases) {
        SCOPED_TRACE(c.label);
        const AnimationCurve curve =
            Curve("", CurveProperty::Translation,
                  {{0.5f, Vec4(2, 0, 0, 0)}, {1.0f, Vec4(4, 1, 0, 0)}, {2.0f, Vec4(0, 0, 0, 0)}},
                  c.interpolation);
        EXPECT_NEAR(SampleVector(curve, c.time).x, c.expected, 1e-5f);
    }
}

TEST(CurveSampling, RotationsTakeTheShorterArc) {
    const Quat from = glm::angleAxis(glm::radians(10.0f), Vec3(0, 0, 1));
    const Quat to = glm::angleAxis(glm::radians(70.0f), Vec3(0, 0, 1));
    // The second key is stored from the other hemisphere.
    const AnimationCurve curve =
        Curve("", CurveProperty::Rotation, {{0.0f, ToVec4(from)}, {1.0f, -ToVec4(to)}});
    // A quaternion and its negation are the same rotation, so halfway from 10 to 70 degrees must
    // still be 40. A blend that ignored the sign would take the long way round.
    const Quat half = SampleRotation(curve, 0.5f);
    EXPECT_NEAR(AngleBetween(half, glm::angleAxis(glm::radians(40.0f), Vec3(0, 0, 1))), 0.0f,
                0.05f);
    EXPECT_NEAR(glm::length(half), 1.0f, 1e-5f);
}

TEST(CurveSampling, RejectsCurvesThatCannotBeRead) {
    AnimationCurve good = Curve("", CurveProperty::Scale, {{0.0f, Vec4(1)}, {1.0f, Vec4(2)}});
    EXPECT_TRUE(IsUsableCurve(good));
    AnimationCurve empty;
    AnimationCurve unmatched = good;
    unmatched.values.pop_back();
    AnimationCurve unordered = good;
    unordered.times = {1.0f, 0.0f};
    AnimationCurve broken = good;
    // One bad component in one key is enough to refuse the whole curve.
    broken.values[1].y = std::nanf("");
    for (const AnimationCurve* bad : {&empty, &unmatched, &unordered, &broken}) {
        EXPECT_FALSE(IsUsableCurve(*bad));
    }
}

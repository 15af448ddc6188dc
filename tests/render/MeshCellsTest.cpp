// A large static mesh is cut into cells, so that a camera draws only the part of it that it sees,
// and what it draws looks as the whole mesh would.
#include "engine/render/MeshCells.h"

#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "support/Pixels.h"
#include "support/SceneHelpers.h"
#include "tests/support/GlContext.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

using namespace engine;

namespace {

// Makes a flat chequered field, cuts it with CutIntoCells and checks the result at three levels:
// the index list, the ranges a DrawList picks for a camera, and the pixels and triangle counts of
// a real draw. Cutting reorders the mesh's indices in place, so the tests record the triangles or
// indices beforehand or keep a second, uncut field to compare with. Triangles are compared by
// their vertex numbers, which works only because the vertices keep their places.
constexpr float kFieldSide = 100;
constexpr int kSquaresAcross = 40;
// 100 / 40 gives squares 2.5 wide.
constexpr float kSquare = kFieldSide / kSquaresAcross;

// Squares on the ground, facing up, centred on the origin; neighbours differ in colour, so that a
// missing one shows.
std::shared_ptr<Mesh> Field() {
    auto m = std::make_shared<Mesh>();
    m->name = "Field";
    for (int row = 0; row < kSquaresAcross; ++row) {
        for (int column = 0; column < kSquaresAcross; ++column) {
            // Column 0 starts at -50 and column 39 at 47.5, so the field spans -50 to 50 on both
            // axes.
            const float x = column * kSquare - kFieldSide / 2;
            const float z = row * kSquare - kFieldSide / 2;
            // Has to be read before the four corners are pushed. Squares share no vertices, so
            // each can have its own colour: 1600 squares give 6400 vertices and 3200 triangles.
            const auto base = static_cast<uint32_t>(m->positions.size());
            for (const Vec3& p : {Vec3(x, 0, z), Vec3(x, 0, z + kSquare),
                                  Vec3(x + kSquare, 0, z + kSquare), Vec3(x + kSquare, 0, z)}) {
                m->positions.push_back(p);
                m->normals.emplace_back(0, 1, 0);
                // Red alternates like a chessboard while blue rises with the row, so squares of
                // the same red in different rows still differ.
                m->colors.emplace_back((row + column) % 2 ? 0.7f : 0.1f, 0.4f,
                                       static_cast<float>(row) / kSquaresAcross, 0);
            }
            // In this corner order the cross product of the edges points along +y, the same way as
            // the normals.
            m->indices.insert(m->indices.end(),
                              {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    m->RecalculateBounds();
    return m;
}

using Triangle = std::array<uint32_t, 3>;

// A multiset keeps repeated triangles, so a duplicate shows up as well as a loss. The three
// indices stay in their order, so a triangle with turned winding or another first corner counts as
// a different one.
std::multiset<Triangle> TrianglesOf(const Mesh& m, const IndexRange& range = {}) {
    std::multiset<Triangle> triangles;
    // The sum is made in size_t, so a large count doesn't wrap before it is cut to the end of the
    // index list.
    const size_t end = std::min<size_t>(m.indices.size(), size_t{range.first} + range.count);
    // Two indices or fewer left over at the end make no triangle and are ignored.
    for (size_t i = range.first; i + 2 < end; i += 3) {
        triangles.insert({m.indices[i], m.indices[i + 1], m.indices[i + 2]});
    }
    return triangles;
}

// The mean of the three corners: the field's first triangle has z -50, -47.5 and -47.5, which
// gives about -48.3.
float CentreZ(const Mesh& m, const Triangle& t) {
    return (m.positions[t[0]].z + m.positions[t[1]].z + m.positions[t[2]].z) / 3;
}

class MeshCellsTest : public ::testing::Test {
protected:
    void TearDown() override { test::ClearWorld(); }
};

} // namespace

TEST_F(MeshCellsTest, EveryTriangleIsKeptOnceInCellsThatFollowOneAnother) {
    auto field = Field();
    // Taken before the cut, which rewrites the index list of the same mesh.
    const auto before = TrianglesOf(*field);
    CutIntoCells(*field);
    EXPECT_EQ(TrianglesOf(*field), before);
    // The cast drops any fraction, so the expected count holds only while the cell size divides
    // the side of the field evenly.
    const auto across = static_cast<size_t>(kFieldSide / kCellSize);
    ASSERT_EQ(field->cells.size(), across * across);
    uint32_t next = 0;
    for (const MeshCell& cell : field->cells) {
        // Each cell starts where the one before it ended, which rules out gaps and overlaps. The
        // check after the loop makes sure the last one reaches the end of the list.
        EXPECT_EQ(cell.indices.first, next);
        next += cell.indices.count;
        for (uint32_t i = cell.indices.first; i < next; ++i) {
            EXPECT_TRUE(cell.bounds.Contains(field->positions[field->indices[i]]));
        }
        // A triangle belongs whole to one cell and isn't split at the border, so a cell's bounds
        // may reach past its size, here by at most one square.
        EXPECT_LE(cell.bounds.Size().x, kCellSize + kSquare);
        EXPECT_LE(cell.bounds.Size().z, kCellSize + kSquare);
    }
    EXPECT_EQ(next, field->indices.size());
}

// Each case spoils a fresh field in one way. The cut then has to be refused entirely: no cells,
// and the indices exactly as they were.
TEST_F(MeshCellsTest, SmallSkinnedChangingAndBrokenMeshesStayWhole) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(Mesh&);
    };
    const Case cases[] = {
        {"within one cell",
         [](Mesh& m) {
             for (Vec3& p : m.positions) {
                 // Shrinks the side from 100 to exactly one cell. The bounds have to be
                 // recalculated afterwards, since they were taken from the old positions.
                 p *= kCellSize / kFieldSide;
             }
             m.RecalculateBounds();
         }},
        {"of few triangles", [](Mesh& m) { m.indices.resize(3 * 20); }},
        {"skinned", [](Mesh& m) { m.joints.assign(m.positions.size(), glm::u8vec4(0)); }},
        {"dynamic", [](Mesh& m) { m.dynamic = true; }},
        {"an index past the vertices", [](Mesh& m) { m.indices[7] = 1u << 30; }},
        {"lines", [](Mesh& m) { m.topology = MeshTopology::Lines; }},
    };
    for (const Case& c : cases) {
        auto field = Field();
        c.spoil(*field);
        // Copied after the spoiling, so that the comparison sees only what CutIntoCells does.
        const std::vector<uint32_t> before = field->indices;
        CutIntoCells(*field);
        EXPECT_TRUE(field->cells.empty()) << c.what;
        EXPECT_EQ(field->indices, before) << c.what;
    }
}

// The camera stands over the middle of the field, looking along it: what lies ahead is drawn,
// what lies behind is not, and each copy of the field sees its own cells.
TEST_F(MeshCellsTest, ACameraInTheFieldDrawsTheCellsAheadAndLeavesOutThoseBehind) {
    const Camera& camera = test::MakeCamera({0, 2, 0}, {15, 0, 0});
    auto field = Field();
    CutIntoCells(*field);
    test::MakeRenderer({0, 0, 0}, field, test::LitMaterial());
    // This copy covers z 50 to 150, next to the first one's -50 to 50. The two need different
    // index ranges, which one instanced draw can't give them.
    test::MakeRenderer({0, 0, kFieldSide}, field, test::LitMaterial());
    DrawList list;
    list.Build(CameraView::Of(camera), MeshRenderer::All());
    ASSERT_EQ(list.Batches().size(), 2u) << "copies of a mesh in cells are not merged";
    // The nearer copy comes first, and it is the one the camera stands in.
    const DrawBatch& near = list.Batches()[0];
    ASSERT_EQ(near.instanceCount, 1u);
    std::multiset<Triangle> drawn;
    for (const IndexRange& range : list.RangesOf(near)) {
        // The ranges are gathered into one multiset, since the visible cells needn't lie next to
        // each other in the index list.
        drawn.merge(TrianglesOf(*field, range));
    }
    // The field has 3200 triangles, so fewer than 1600 may be drawn.
    EXPECT_LT(drawn.size(), field->indices.size() / 3 / 2) << "less than half of the field";
    for (const Triangle& t : TrianglesOf(*field)) {
        const Vec3 a = field->positions[t[0]];
        // Both triangles of a square begin at its corner of least x, so this picks the single
        // column from x 0 to 2.5, right in front of the camera.
        const bool ahead = std::abs(a.x) < 1 && CentreZ(*field, t) > 8;
        // The cell next to the camera may reach back by a cell and a square, so only triangles
        // beyond that must be missing. Those between the two limits are not judged.
        const bool behind = CentreZ(*field, t) < -kCellSize - kSquare;
        if (ahead) {
            EXPECT_TRUE(drawn.contains(t)) << "at z " << CentreZ(*field, t);
        }
        if (behind) {
            EXPECT_FALSE(drawn.contains(t)) << "at z " << CentreZ(*field, t);
        }
    }
}

TEST_F(MeshCellsTest, TheCellsInViewDrawTheSamePictureAsTheWholeMesh) {
    constexpr int kWidth = 108;
    constexpr int kHeight = 192;
    // Renderer::Draw and Picture::Grab need a current GL context, so it is made before anything is
    // drawn.
    test::GlContext context(kWidth, kHeight);
    ASSERT_TRUE(context.Ok());
    // The settings are global and may still hold what an earlier test chose.
    RenderSettings::Current() = RenderSettings{};
    test::MakeCamera({0, 2, 0}, {15, 0, 0});
    auto whole = Field();
    auto cut = Field();
    CutIntoCells(*cut);
    MeshRenderer& field = test::MakeRenderer({0, 0, 0}, whole, test::LitMaterial());
    Renderer::Draw();
    const test::Picture before = test::Picture::Grab();
    const uint64_t allTriangles = Renderer::Stats().triangles;
    // A blank picture would equal another blank one, so more than four colours must show along the
    // middle column before the comparison means anything.
    std::set<std::array<int, 3>> colours;
    for (int y = kHeight / 2; y < kHeight; ++y) {
        colours.insert(before.At(kWidth / 2, y));
    }
    ASSERT_GT(colours.size(), 4u) << "the field's squares are in view";
    // Only the mesh is swapped. Camera, material and renderer stay the same, so any difference in
    // the pixels comes from the cut.
    field.mesh = cut;
    Renderer::Draw();
    EXPECT_EQ(test::Picture::Grab().MaxDifference(before), 0);
    // The same pixels from less than half the triangles: this shows that the cells really were
    // culled and not all drawn.
    EXPECT_LT(Renderer::Stats().triangles, allTriangles / 2);
}

// Models from .glb bytes: space conversion, extras, skins, clips and hostile files.
#include "engine/render/Model.h"

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "support/GlbWriter.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

using namespace engine;
using nlohmann::json;

namespace {

// Writes small .glb files in memory, sends them through Model::Parse and Model::Build, and checks
// the hidden template that results as well as the copies Instantiate makes of it. The conversion
// from glTF space shows in mirrored x, swapped indices and mirrored animation keys. Damaged files
// have to stop at Parse with null, while the tests of Load and Unload go through real files under
// a temporary resource root. Built objects live in the shared world, which the fixture clears
// after each test. This triangle has one corner on each axis, so a swapped or mirrored axis shows
// at once.
const std::vector<float> kTriangle{1, 0, 0, 0, 1, 0, 0, 0, 1};

// One clip, "Wave", moving `node` by the keys of two accessors.
json Clip(int node, int times, int values) {
    const json sampler = {{"input", times}, {"output", values}, {"interpolation", "LINEAR"}};
    const json target = {{"node", node}, {"path", "translation"}};
    json clip;
    clip["name"] = "Wave";
    // json::array forces a list here, because a braced list could otherwise be read as something
    // other than a one-element array.
    clip["samplers"] = json::array({sampler});
    clip["channels"] = json::array({json{{"sampler", 0}, {"target", target}}});
    // Returns the whole list of animations with the clip as its one entry, ready to be assigned to
    // the file's "animations".
    return json::array({clip});
}

class ModelTest : public ::testing::Test {
protected:
    void TearDown() override { World::Get().ClearScene(); }

    // Null from either step comes back as null, so the tests need only one check. The name "Thing"
    // becomes the root object's name.
    static SceneObject* Build(const test::GlbWriter& writer) {
        const auto data = Model::Parse(writer.Bytes(), "Thing");
        return data ? Model::Build(*data) : nullptr;
    }
    // Paths start below the root and join names with slashes, as in "Root/Joint1".
    static SceneObject& Child(SceneObject& root, std::string_view path) {
        Transform* t = root.transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t->object();
    }
};

TEST_F(ModelTest, MirrorsXFromGltfSpaceAndKeepsFacesOutward) {
    test::GlbWriter w;
    const int mesh = w.AddMesh(kTriangle, {0, 1, 2});
    // 30 degrees about glTF's y.
    const float s = std::sin(glm::radians(15.0f));
    // A quaternion holds the sine and cosine of half the angle, hence 15 degrees for a turn of 30.
    const float c = std::cos(glm::radians(15.0f));
    // glTF writes a rotation as x, y, z, w, so w comes last here, while the Quat constructor
    // further down takes w first. Both describe the same turn about y.
    w.AddNode({{"name", "Part"},
               {"mesh", mesh},
               {"translation", {1, 2, 3}},
               {"rotation", {0, s, 0, c}},
               {"scale", {2, 2, 2}}});
    SceneObject* root = Build(w);
    ASSERT_NE(root, nullptr);
    SceneObject& part = Child(*root, "Part");
    const MeshRenderer* r = part.GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    // The corner (1, 0, 0) arrives with its x negated.
    EXPECT_EQ(r->mesh->positions[0], Vec3(-1, 0, 0));
    // Mirroring one axis reverses the winding, so the last two indices of the triangle are swapped
    // to keep its front in front.
    EXPECT_EQ(r->mesh->indices, (std::vector<uint32_t>{0, 2, 1}));
    // Every point lands where glTF puts it, mirrored.
    const Mat4 gltfWorld = glm::translate(Mat4(1), Vec3(1, 2, 3)) *
                           glm::mat4_cast(Quat(c, 0, s, 0)) * glm::scale(Mat4(1), Vec3(2));
    for (int i = 0; i < 3; ++i) {
        const Vec3 gltfPoint(kTriangle[i * 3], kTriangle[i * 3 + 1], kTriangle[i * 3 + 2]);
        // The expected point is placed by glTF's own matrix first and mirrored after that. The
        // model mirrors the mesh and the node's transform separately, and the two must add up to
        // the same place.
        const Vec3 expected = Vec3(gltfWorld * Vec4(gltfPoint, 1)) * Vec3(-1, 1, 1);
        const Vec3 actual =
            part.transform().TransformPoint(r->mesh->positions[static_cast<size_t>(i)]);
        EXPECT_NEAR(glm::distance(expected, actual), 0, 1e-5f) << i;
    }
    // glTF's front side (counter-clockwise, normal (1,1,1)) is ours: the cross product points
    // the mirrored way.
    const auto& p = r->mesh->positions;
    const auto& ix = r->mesh->indices;
    // With the corners taken in the order 0, 2, 1 the edges are (1, 0, 1) and (1, 1, 0), and their
    // cross product is (-1, 1, 1). The dot product is then 3; unswapped indices would give -3.
    const Vec3 n = glm::cross(p[ix[1]] - p[ix[0]], p[ix[2]] - p[ix[0]]);
    EXPECT_GT(glm::dot(n, Vec3(-1, 1, 1)), 0);
}

TEST_F(ModelTest, TemplateStaysHiddenAndItsCopiesAreWhole) {
    test::GlbWriter w;
    // Twelve values are four colour components for each of the three vertices.
    const int mesh = w.AddMesh(kTriangle, {0, 1, 2}, std::vector<float>(12, 0.5f));
    const int body = w.AddNode({{"name", "Body"}, {"mesh", mesh}});
    // The second argument makes Body the parent, which is why the copy is searched for
    // "Body/Wheel".
    w.AddNode({{"name", "Wheel"}, {"mesh", mesh}}, body);
    SceneObject* root = Build(w);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Thing");
    EXPECT_FALSE(root->ActiveInHierarchy());
    EXPECT_TRUE(root->IsPersistent());
    // The template holds two renderers, but it is inactive, so neither is registered and nothing
    // of it would be drawn.
    EXPECT_TRUE(MeshRenderer::All().empty());
    SceneObject& copy = Instantiate(*root);
    EXPECT_TRUE(copy.ActiveInHierarchy());
    // Body and Wheel of the copy register once the copy is active, while the template's own two
    // still don't.
    EXPECT_EQ(MeshRenderer::All().size(), 2u);
    EXPECT_NE(copy.transform().Find("Body/Wheel"), nullptr);
    EXPECT_EQ(Child(copy, "Body").GetComponent<MeshRenderer>()->mesh->colors[0], Vec4(0.5f));
}

TEST_F(ModelTest, ExtrasGiveLayersTagsCollidersAndLooks) {
    test::GlbWriter w;
    const int mesh = w.AddMesh(kTriangle, {0, 1, 2});
    // "render": false drops the renderer while the box collider stays, which makes an object that
    // is solid but unseen.
    w.AddNode({{"name", "Rail"},
               {"mesh", mesh},
               {"extras",
                {{"layer", 18},
                 {"tag", "Grind"},
                 {"collider", "box"},
                 {"box_center", {0, 0.5, 0}},
                 {"box_size", {0.6, 0.1, 40}},
                 {"render", false}}}});
    w.AddNode(
        {{"name", "Ramp"}, {"mesh", mesh}, {"extras", {{"collider", "mesh"}, {"layer", 17}}}});
    w.AddNode({{"name", "Rider"}, {"mesh", mesh}, {"extras", {{"outline", true}, {"rim", 0.7}}}});
    // A layer out of range and a tag that isn't a string are passed over. The node keeps layer 0
    // and the rest of the model is still built, unlike the structural faults that make Parse fail.
    w.AddNode({{"name", "Odd"}, {"extras", {{"layer", 99}, {"tag", 5}}}});
    w.json["scenes"][0]["extras"] = {{"tag", "Pipe"}, {"layer", 15}};
    SceneObject* root = Build(w);
    ASSERT_NE(root, nullptr);
    // The scene's own extras go to the root, as a pipe's tag sits on its box's parent.
    EXPECT_EQ(root->Tag(), "Pipe");
    EXPECT_EQ(root->Layer(), 15);
    SceneObject& rail = Child(*root, "Rail");
    EXPECT_EQ(rail.Layer(), 18);
    EXPECT_EQ(rail.Tag(), "Grind");
    EXPECT_EQ(rail.GetComponent<MeshRenderer>(), nullptr);
    const auto* box = rail.GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center, Vec3(0, 0.5f, 0));
    EXPECT_EQ(box->size, Vec3(0.6f, 0.1f, 40));
    const auto* ramp = Child(*root, "Ramp").GetComponent<MeshCollider>();
    ASSERT_NE(ramp, nullptr);
    // The collider's mesh has the swapped index order too, so its faces point the same way as the
    // drawn ones.
    EXPECT_EQ(ramp->mesh->indices, (std::vector<uint32_t>{0, 2, 1}));
    // A collider alone doesn't hide the node; that takes "render": false, as on the rail.
    EXPECT_NE(Child(*root, "Ramp").GetComponent<MeshRenderer>(), nullptr);
    const auto* rider = Child(*root, "Rider").GetComponent<MeshRenderer>();
    EXPECT_TRUE(rider->material->outline);
    EXPECT_FLOAT_EQ(rider->material->rim, 0.7f);
    EXPECT_EQ(Child(*root, "Odd").Layer(), 0);
}

// A two-bone strip: the loader binds the skin to the template's joints, copies rebind to
// theirs, and the clip moves the second joint along mirrored x.
test::GlbWriter SkinnedStrip() {
    test::GlbWriter w;
    // Each vertex has four joint numbers and four weights. The first vertex follows joint 0 and
    // the other two follow joint 1, each with its full weight on the first of its four slots.
    json primitive = {
        {"attributes",
         {{"POSITION", w.AddFloats({0, 0, 0, 0, 1, 0, 1, 0, 0}, "VEC3")},
          {"JOINTS_0", w.AddBytes({0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4", false)},
          {"WEIGHTS_0", w.AddFloats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, "VEC4")}}},
        {"indices", w.AddUints({0, 1, 2}, "SCALAR")}};
    w.json["meshes"].push_back({{"primitives", {primitive}}});
    const int root = w.AddNode({{"name", "Root"}});
    const int joint = w.AddNode({{"name", "Joint1"}, {"translation", {0, 1, 0}}}, root);
    // The strip is a separate node beside the joints, so binding its skin has to reach across the
    // hierarchy.
    w.AddNode({{"name", "Strip"}, {"mesh", 0}, {"skin", 0}});
    // Two matrices stored column by column. The first is the identity, and the second moves y by
    // -1, which undoes the offset of 1 that Joint1 has in its rest pose.
    std::vector<float> inverse{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,  0, 1,
                               1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, 1};
    // The list names nodes, and the vertices' joint numbers count positions in this list. The
    // inverse matrices follow the same order.
    w.json["skins"] = {
        {{"joints", {root, joint}}, {"inverseBindMatrices", w.AddFloats(inverse, "MAT4")}}};
    const int times = w.AddFloats({0, 1}, "SCALAR");
    // Two keys for the joint: (0, 1, 0) at time 0 and (2, 1, 0) at time 1.
    const int values = w.AddFloats({0, 1, 0, 2, 1, 0}, "VEC3");
    w.json["animations"] = Clip(joint, times, values);
    return w;
}

TEST_F(ModelTest, SkinsBindToTheirOwnJointsInEveryCopy) {
    SceneObject* root = Build(SkinnedStrip());
    ASSERT_NE(root, nullptr);
    const auto* skin = Child(*root, "Strip").GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    ASSERT_EQ(skin->bones.size(), 2u);
    EXPECT_EQ(skin->bones[1].Get(), root->transform().Find("Root/Joint1"));
    // Index 3 is the last column, the translation, and it comes out as it was written because its
    // x is 0.
    EXPECT_EQ(skin->inverseBind[1][3], Vec4(0, -1, 0, 1));
    SceneObject& copy = Instantiate(*root);
    const auto* copied = Child(copy, "Strip").GetComponent<SkinnedMeshRenderer>();
    // The bones of the copy have to point at the copy's joints. If they still pointed at the
    // template's, animating the copy would leave its skin unmoved.
    EXPECT_EQ(copied->bones[1].Get(), copy.transform().Find("Root/Joint1"));
    EXPECT_EQ(copied->rootBone.Get(), copy.transform().Find("Root"));
}

TEST_F(ModelTest, ClipsPlayOnTheTopObjectInGameSpace) {
    SceneObject* root = Build(SkinnedStrip());
    ASSERT_NE(root, nullptr);
    const Animation* animation = root->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    const auto clip = animation->GetClip("Wave");
    ASSERT_NE(clip, nullptr);
    // The length is the time of the last key.
    EXPECT_FLOAT_EQ(clip->length, 1);
    ASSERT_EQ(clip->curves.size(), 1u);
    // Curves find their target by a path from the object that holds the Animation, so the same
    // clip works on any copy with the same hierarchy.
    EXPECT_EQ(clip->curves[0].path, "Root/Joint1");
    // The key (2, 1, 0) is mirrored to x -2, and the unused fourth component is 0.
    EXPECT_EQ(clip->curves[0].values[1], Vec4(-2, 1, 0, 0));
    SceneObject& copy = Instantiate(*root);
    copy.GetComponent<Animation>()->Play("Wave");
    copy.GetComponent<Animation>()->Advance(0.5f);
    // Half way between the keys at x 0 and x -2, linear interpolation gives -1.
    EXPECT_NEAR(copy.transform().Find("Root/Joint1")->LocalPosition().x, -1, 1e-4f);
}

// The results screen builds the run's rider again at every crash: its clips are not copied.
TEST_F(ModelTest, BuildsOfOneModelShareItsClips) {
    // Parsed once and built twice, so the clip can only be shared through the parsed data.
    const auto data = Model::Parse(SkinnedStrip().Bytes(), "Thing");
    ASSERT_NE(data, nullptr);
    SceneObject* first = Model::Build(*data);
    SceneObject* second = Model::Build(*data);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto clip = first->GetComponent<Animation>()->GetClip("Wave");
    ASSERT_NE(clip, nullptr);
    // Compares the pointers: equal contents in two separate clips would not be enough.
    EXPECT_EQ(clip, second->GetComponent<Animation>()->GetClip("Wave"));
}

TEST_F(ModelTest, NormalisedColoursReadAsFractions) {
    test::GlbWriter w;
    // The primitive has no indices, so this also covers a mesh drawn from its vertices in order.
    json primitive = {
        {"attributes",
         {{"POSITION", w.AddFloats(kTriangle, "VEC3")},
          {"COLOR_0", w.AddBytes({255, 0, 51, 255, 0, 255, 0, 127, 0, 0, 255, 0}, "VEC4", true)}}}};
    w.json["meshes"].push_back({{"primitives", {primitive}}});
    w.AddNode({{"name", "Part"}, {"mesh", 0}});
    SceneObject* root = Build(w);
    ASSERT_NE(root, nullptr);
    const auto& colors = Child(*root, "Part").GetComponent<MeshRenderer>()->mesh->colors;
    // Normalised bytes are divided by 255, so 51 becomes 0.2 and 255 becomes 1.
    EXPECT_EQ(colors[0], Vec4(1, 0, 0.2f, 1));
    // 127 / 255 is about 0.498, just short of a half.
    EXPECT_NEAR(colors[1].w, 0.498f, 1e-3f);
}

// Each case breaks one thing in a valid file; each must give null and an error, never a crash.
TEST_F(ModelTest, BrokenFilesGiveNullAndAnError) {
    // Makes a new valid file for every case, so that one breakage doesn't carry over into the
    // next.
    const auto valid = [] {
        test::GlbWriter w;
        w.AddNode({{"name", "Part"}, {"mesh", w.AddMesh(kTriangle, {0, 1, 2})}});
        return w;
    };
    using Breaker = std::function<void(test::GlbWriter&)>;
    // The breakers edit the JSON after the binary data is written. The huge count fits in 32 bits
    // by itself, but its size in bytes, at 12 for each position, does not, so a 32-bit product
    // would wrap.
    const std::vector<std::pair<const char*, Breaker>> cases{
        {"accessor past the list",
         [](auto& w) { w.json["meshes"][0]["primitives"][0]["indices"] = 40; }},
        {"view past the buffer", [](auto& w) { w.json["bufferViews"][0]["byteOffset"] = 1 << 20; }},
        {"count past the view", [](auto& w) { w.json["accessors"][0]["count"] = 1000000; }},
        {"huge count", [](auto& w) { w.json["accessors"][0]["count"] = 4000000000u; }},
        {"stride past the view", [](auto& w) { w.json["bufferViews"][0]["byteStride"] = 200; }},
        {"index past vertices",
         [](auto& w) {
             // The accessor itself is sound; it is the value 7 that points past the mesh's three
             // vertices.
             const int bad = w.AddUints({0, 1, 7}, "SCALAR");
             w.json["meshes"][0]["primitives"][0]["indices"] = bad;
         }},
        {"positions as scalars", [](auto& w) { w.json["accessors"][0]["type"] = "SCALAR"; }},
        {"node names no mesh", [](auto& w) { w.json["nodes"][0]["mesh"] = 9; }},
        {"node is its own child", [](auto& w) { w.json["nodes"][0]["children"] = {0}; }},
        {"two parents",
         [](auto& w) {
             // Both new nodes claim node 0 as a child, so the nodes no longer form a tree.
             w.AddNode({{"name", "A"}, {"children", {0}}});
             w.AddNode({{"name", "B"}, {"children", {0}}});
         }},
        {"child out of range", [](auto& w) { w.json["nodes"][0]["children"] = {-3}; }},
        {"scene names a child",
         [](auto& w) {
             // Sub becomes node 1 under node 0, and the next line lists it as a root of the scene
             // too, which would give it two places.
             w.AddNode({{"name", "Sub"}}, 0);
             w.json["scenes"][0]["nodes"].push_back(1);
         }},
        {"skin joint missing", [](auto& w) { w.json["skins"] = {{{"joints", {5}}}}; }},
        {"too many joints",
         [](auto& w) { w.json["skins"] = {{{"joints", std::vector<int>(65, 0)}}}; }},
        {"clip on no node",
         [](auto& w) {
             // Times and values are well formed, and the file has only node 0, so the target 8 is
             // the one thing wrong.
             const int t = w.AddFloats({0, 1}, "SCALAR");
             const int v = w.AddFloats({0, 0, 0, 1, 1, 1}, "VEC3");
             w.json["animations"] = Clip(8, t, v);
         }},
        {"keys going back",
         [](auto& w) {
             // The node exists, but the second key comes before the first.
             const int t = w.AddFloats({1, 0}, "SCALAR");
             const int v = w.AddFloats({0, 0, 0, 1, 1, 1}, "VEC3");
             w.json["animations"] = Clip(0, t, v);
         }},
        {"external buffer",
         [](auto& w) { w.json["buffers"] = {{{"byteLength", 4}, {"uri", "/etc/passwd"}}}; }},
    };
    for (const auto& [name, breakIt] : cases) {
        test::GlbWriter w = valid();
        breakIt(w);
        // The count only runs on from case to case, so it is read before each parse and has to
        // have grown after it.
        const uint64_t errors = Log::ErrorCount();
        EXPECT_EQ(Model::Parse(w.Bytes(), name), nullptr) << name;
        EXPECT_GT(Log::ErrorCount(), errors) << name;
    }
}

TEST_F(ModelTest, DamagedBytesNeverCrash) {
    test::GlbWriter w;
    w.AddNode({{"name", "Part"}, {"mesh", w.AddMesh(kTriangle, {0, 1, 2})}});
    const std::vector<uint8_t> good = w.Bytes();
    EXPECT_EQ(Model::Parse({}, "empty"), nullptr);
    EXPECT_EQ(Model::Parse(std::vector<uint8_t>(64, 0x41), "garbage"), nullptr);
    // Cuts the file off at every seventh byte, starting with nothing at all. The results are
    // ignored, because here it only matters that Parse returns.
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        Model::Parse(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)),
                     "cut");
    }
    // A fixed seed gives the same damage on every run, so a failure can be repeated. The unsigned
    // arithmetic below wraps by definition.
    uint32_t seed = 12345;
    for (int round = 0; round < 300; ++round) {
        std::vector<uint8_t> bytes = good;
        for (int flips = 0; flips < 4; ++flips) {
            seed = seed * 1664525u + 1013904223u;
            // One random number gives both the place, by its remainder, and the new byte, from its
            // top eight bits. Two writes may hit the same place, so up to four bytes differ.
            bytes[seed % bytes.size()] = static_cast<uint8_t>(seed >> 24);
        }
        // Some damage leaves a file that still parses, and Build then has to cope with whatever
        // values came through.
        if (const auto data = Model::Parse(bytes, "flipped")) {
            Model::Build(*data);
        }
    }
    SUCCEED();
}

// The results screen forgets the loaded characters and at once shows the run's rider again.
TEST_F(ModelTest, TheModelUnloadedLastIsBuiltAgainWithoutItsFileAndOnlyThatOne) {
    const auto folder = std::filesystem::temp_directory_path() / "curbstorm-model-kept";
    std::filesystem::create_directories(folder);
    // The resource root is global, so it is remembered here and put back at the end for the other
    // tests.
    const std::filesystem::path root = Resources::Root();
    Resources::SetRoot(folder);
    // Writes a model whose vertex colours all have the same shade. That shade later tells which
    // version of the file a loaded model came from.
    const auto write = [&folder](const char* name, float shade) {
        test::GlbWriter w;
        const int mesh = w.AddMesh(kTriangle, {0, 1, 2}, std::vector<float>(12, shade));
        w.AddNode({{"name", "Body"}, {"mesh", mesh}});
        const std::vector<uint8_t> bytes = w.Bytes();
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it.
        std::ofstream(folder / (std::string(name) + ".glb"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    };
    // Gives the red of the first vertex, or -1 if loading failed, a value that no file here is
    // written with.
    const auto shade = [](const char* name) {
        SceneObject* model = Model::Load(name);
        return model ? model->transform()
                           .Find("Body")
                           ->object()
                           .GetComponent<MeshRenderer>()
                           ->mesh->colors[0]
                           .x
                     : -1.0f;
    };
    write("Rider", 0.25f);
    write("Other", 0.75f);
    EXPECT_EQ(shade("Rider"), 0.25f);
    Model::Unload("Rider");
    // The file now says 0.5. Getting 0.25 afterwards proves that the model came from memory and
    // not from the disk.
    write("Rider", 0.5f);
    EXPECT_EQ(shade("Rider"), 0.25f) << "built from the kept data";
    Model::Unload("Rider");
    EXPECT_EQ(shade("Other"), 0.75f);
    // Unloading Other takes the one kept place, so Rider's data is dropped and the next load has
    // to read 0.5 from the file.
    Model::Unload("Other");
    EXPECT_EQ(shade("Rider"), 0.5f) << "read again: only the last unloaded is kept";
    // Forgets the models while the temporary root is still set, so that no test after this one
    // gets Rider or Other from memory.
    Model::UnloadAll();
    Resources::SetRoot(root);
    std::filesystem::remove_all(folder);
}

TEST_F(ModelTest, MissingFilesAreNull) {
    EXPECT_EQ(Model::Load("No/Such/Model"), nullptr);
    EXPECT_EQ(Texture::Load("No/Such/Picture"), nullptr);
}

} // namespace

// The editor's shared unlit materials: one per texture and style, and a mesh coloured per vertex
// keeps its own material, so that it is still drawn.
#include "editor/TWMaterialManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using engine::MeshRenderer;
using M = TWMaterialManager;

// Builds small meshes with chosen materials, lets TWMaterialManager replace those materials, and
// compares the results by pointer. The manager finds a shared material by texture and style, so
// equal pointers show sharing and unequal ones show a separate style or texture. The fixture's
// Mesh sets up the objects and remembers their roots for TearDown, while Renderers reads them back
// in the same order. A renderer without a texture to look up has to come through unchanged.
std::shared_ptr<engine::Texture> Picture() {
    return std::make_shared<engine::Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
}

// Makes a new material on each call, so meshes of one texture start out with different materials
// and any sharing seen later comes from the manager.
std::shared_ptr<engine::Material> Showing(const std::shared_ptr<engine::Texture>& texture) {
    auto material = std::make_shared<engine::Material>();
    material->texture = texture;
    return material;
}

class EditorMaterialsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (engine::SceneObject* object : made) {
            engine::Destroy(*object);
        }
        engine::World::Get().RunDestruction();
    }
    // An object with one renderer per material, the last on an inactive child.
    engine::SceneObject& Mesh(const std::vector<std::shared_ptr<engine::Material>>& materials) {
        engine::SceneObject& root = engine::World::Get().Create("Mesh");
        // Only the root is remembered; the parts are its children and go when it is destroyed.
        made.push_back(&root);
        for (size_t i = 0; i < materials.size(); ++i) {
            // The first material goes on the root itself, and each further one gets a child of its
            // own.
            engine::SceneObject& holder =
                i == 0 ? root : engine::World::Get().Create("Part", &root.transform());
            holder.AddComponent<MeshRenderer>().material = materials[i];
            // The test for i > 0 keeps a mesh with a single material active. With three materials,
            // only the part at index 2 is switched off.
            if (i > 0 && i + 1 == materials.size()) {
                holder.SetActive(false);
            }
        }
        return root;
    }
    static std::vector<MeshRenderer*> Renderers(engine::SceneObject& object) {
        // The true also takes in inactive parts. Callers index the result in the order the
        // materials were given, root first.
        return object.GetComponentsInChildren<MeshRenderer>(true);
    }
    std::vector<engine::SceneObject*> made;
};

} // namespace

TEST_F(EditorMaterialsTest, MeshesOfOneTextureShareOneMaterialPerStyle) {
    const auto texture = Picture();
    engine::SceneObject& first = Mesh({Showing(texture)});
    engine::SceneObject& second = Mesh({Showing(texture)});
    engine::SceneObject& ghost = Mesh({Showing(texture)});
    engine::SceneObject& glow = Mesh({Showing(texture)});
    // The two flags choose the style: none, or a first flag of false, gives the basic one; true
    // alone gives the alpha one; true with a second true gives the semi-alpha one.
    M::SetAllChildRenderersBasic(first);
    M::SetAllChildRenderersBasic(second, false);
    M::SetAllChildRenderersBasic(ghost, true, true);
    M::SetAllChildRenderersBasic(glow, true);

    const auto basic = Renderers(first)[0]->material;
    EXPECT_EQ(Renderers(second)[0]->material, basic) << "the very same material";
    // Asking the manager directly returns the same object the mesh received, so a lookup does not
    // make a new material.
    EXPECT_EQ(basic, M::Instance().GetBasicMaterial(texture));
    const auto semi = Renderers(ghost)[0]->material;
    const auto alpha = Renderers(glow)[0]->material;
    EXPECT_NE(semi, basic);
    EXPECT_NE(alpha, basic);
    EXPECT_NE(alpha, semi);
    EXPECT_EQ(semi, M::Instance().GetSemiAlphaMaterial(texture));
    EXPECT_EQ(alpha, M::Instance().GetBasicAlphaMaterial(texture));

    struct Style {
        std::shared_ptr<engine::Material> material;
        engine::BlendMode blend;
        float alpha;
        const char* shader;
    };
    // The two blended styles differ in the colour's alpha as well as in name: semi-alpha carries
    // the constant SemiAlpha, the plain alpha style stays at 1 and leaves transparency to the
    // texture. The trace names the style in a failure.
    for (const Style& s : {Style{basic, engine::BlendMode::Opaque, 1, M::BasicShader},
                           Style{semi, engine::BlendMode::Alpha, M::SemiAlpha, M::SemiAlphaShader},
                           Style{alpha, engine::BlendMode::Alpha, 1, M::AlphaShader}}) {
        SCOPED_TRACE(s.shader);
        ASSERT_TRUE(s.material);
        EXPECT_EQ(s.material->shader, engine::ShaderKind::Unlit);
        EXPECT_EQ(s.material->texture, texture);
        EXPECT_EQ(s.material->blend, s.blend);
        EXPECT_FLOAT_EQ(s.material->color.a, s.alpha);
        EXPECT_EQ(s.material->name, s.shader);
    }
    // Picture() gives the same single white pixel in a new object, so materials are kept apart by
    // texture object and not by content.
    EXPECT_NE(M::Instance().GetBasicMaterial(Picture()), basic) << "another texture, another";
}

TEST_F(EditorMaterialsTest, EveryRendererIsReachedAndOneWithoutATextureKeepsItsMaterial) {
    const auto texture = Picture();
    const auto vertexColoured = std::make_shared<engine::Material>();
    // Three cases in one mesh: a material without a texture, no material at all, and a textured
    // one on the inactive part.
    engine::SceneObject& mesh = Mesh({vertexColoured, nullptr, Showing(texture)});
    M::SetAllChildRenderersBasic(mesh);
    const auto renderers = Renderers(mesh);
    ASSERT_EQ(renderers.size(), 3u);
    EXPECT_EQ(renderers[0]->material, vertexColoured) << "still drawn";
    EXPECT_EQ(renderers[1]->material, nullptr);
    EXPECT_EQ(renderers[2]->material, M::Instance().GetBasicMaterial(texture))
        << "an inactive part too";
    // A null texture yields null in all three styles, which is why a caller must keep the old
    // material in that case instead of assigning the result.
    EXPECT_EQ(M::Instance().GetBasicMaterial(nullptr), nullptr) << "none for no texture";
    EXPECT_EQ(M::Instance().GetSemiAlphaMaterial(nullptr), nullptr);
    EXPECT_EQ(M::Instance().GetBasicAlphaMaterial(nullptr), nullptr);
}

/*
 * Checks how the resource manager hands out effects, sounds, templates and sprites. Effects are
 * pooled by activity: an inactive one is taken again before a new one is made. Missing assets and
 * destroyed receivers must not stop the caller.
 */
#include "core/resources/ResourceManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Sprites.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

struct ResourceManagerTest : EngineTest {
    ResourceManager& resources = *Make<ResourceManager>();
};

TEST_F(ResourceManagerTest, AnEffectIsReusedOnceItIsInactive) {
    Templates::Define("spark", R"(<Node scale="3"/>)");
    Node* slot = Node::Create("slot");
    // Captures slot by reference, so the call after the reassignment uses the new slot.
    const auto addSpark = [&] { return resources.AddFx(ResourceType::FX_UI, "spark", slot); };

    Node* first = addSpark();
    Node* second = addSpark();
    EXPECT_NE(first, second);

    first->SetActive(false);
    // A destroyed effect must drop out of the pool, which leaves the first as the one to reuse.
    second->Destroy();
    slot = Node::Create("another slot");
    EXPECT_EQ(addSpark(), first);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(first->Parent(), slot);
    // Reuse sets the scale to one, although the template says 3.
    EXPECT_EQ(first->LocalScale(), Vector3::One());
}

TEST_F(ResourceManagerTest, KindsOfAssetMayShareAName) {
    Templates::Define("ZR_Click", "<Node/>");

    // The same name must lead to two separate assets, so the kind has to be part of the lookup.
    EXPECT_NE(resources.GetAudioClip(ResourceType::SOUND_EFFECT, "ZR_Click"), nullptr);
    EXPECT_NE(resources.GetGameObject(ResourceType::PREFAB_UI, "ZR_Click"), nullptr);
}

TEST_F(ResourceManagerTest, AMissingTemplateGivesNothingAndIsReportedOnce) {
    EXPECT_FALSE(ResourceManager::Exists(ResourceType::FX_GLOBAL, "no_such_effect"));
    EXPECT_EQ(resources.AddFx(ResourceType::FX_GLOBAL, "no_such_effect", nullptr), nullptr);
    EXPECT_EQ(resources.AddFx(ResourceType::FX_GLOBAL, "no_such_effect", nullptr), nullptr);
    // Both requests give null, but only the first is reported.
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(ResourceManagerTest, SetsASpriteFromTheAtlasOfItsType) {
    const std::string name = Sprites::SpriteNames("PublicAtlas").front();
    const Ref renderer = Make<SpriteRenderer>();

    ResourceManager::SetSprite(renderer, ResourceType::ATLAS_PUBLIC, name);
    EXPECT_EQ(renderer->GetSprite(), Sprites::Get("PublicAtlas", name));

    renderer->DestroyComponent();
    // The renderer is gone by now, and the call merely has to return.
    ResourceManager::SetSprite(renderer, ResourceType::ATLAS_PUBLIC, name);
}

}  // namespace
}  // namespace ember

/*
 * Checks the pooled objects of the SDK's interface: sprite effects, numbers drawn from glyphs,
 * general node copies and registered views. Effects and numbers are watched through the scene, by
 * looking up their components while the test steps time, since hidden pooled objects drop out of
 * such lookups. The recurring questions are when an object returns to its pool, who gets it next,
 * and what happens to a user who still holds it.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Sprites.h"
#include "sdk/ui/PoolManager.h"
#include "sdk/ui/SpriteEffectManager.h"
#include "sdk/ui/SpriteFontManager.h"
#include "sdk/ui/View.h"
#include "sdk/ui/ViewSpriteFont.h"
#include "tests/support/EngineTest.h"

namespace ember::vantel {
namespace {

class SpriteEffectManagerTest : public EngineTest {
protected:
    static Task<> Play(CancellationToken token = {}) {
        const std::vector<Sprite> frames{Sprites::Get("glyph_up"), Sprites::Get("glyph_down")};
        return SpriteEffectManager::Get().PlayAnimationAsync({3, 4}, frames, 0.1005f, 7, token);
    }

    // The lookup skips inactive nodes, so views waiting in the pool are not counted.
    static size_t ShownViews() { return Node::FindComponents<SpriteRenderer>().size(); }
};

TEST_F(SpriteEffectManagerTest, FramesPassInGameTimeAndThenTheViewHides) {
    // At half speed a 0.2 second frame passes 0.1 seconds of game time: one such frame brings up
    // the second sprite, two end the play.
    Time::SetTimeScale(0.5f);
    const Task<> play = Play();
    const SpriteRenderer& view = *Node::FindComponent<SpriteRenderer>();
    EXPECT_EQ(view.GetNode().Name(), "_viewSpriteEffects_0000");
    EXPECT_EQ(view.GetNode().Position(), Vector3(3, 4));

    StepFrameOf(0.2);
    EXPECT_EQ(view.GetSprite().Name(), "glyph_down");
    StepFrameOf(0.2);
    EXPECT_TRUE(play.IsDone());
    EXPECT_EQ(ShownViews(), 0u);
}

TEST_F(SpriteEffectManagerTest, OnlyANewerPlayOrItsOwnTokenCancelsAPlay) {
    CancellationSource earlier;
    Await(Play(earlier.Token()));
    // This play is already over, so cancelling its token late must not disturb the plays below
    // that reuse the views.
    earlier.Cancel();

    std::vector<Task<>> plays;
    // The <= starts one play more than there are views; the extra one takes the view of the oldest
    // play and cancels it.
    for (int count = 0; count <= SpriteEffectManager::PoolSize; ++count) {
        plays.push_back(Play());
    }
    EXPECT_THROW(Await(plays.front()), OperationCanceled);
    EXPECT_NO_THROW(Await(WhenAll(std::vector(plays.begin() + 1, plays.end()))));
    EXPECT_EQ(ShownViews(), 0u);
}

TEST_F(SpriteEffectManagerTest, APlayCancelledByItsCallerLeavesNoFrameBehind) {
    CancellationSource caller;
    const Task<> play = Play(caller.Token());
    StepFrameOf(0.05);
    caller.Cancel();
    StepFrameOf(0.05);

    EXPECT_TRUE(play.IsCanceled());
    EXPECT_EQ(ShownViews(), 0u);

    std::vector<Task<>> plays;
    // Overfilling the pool after a cancelled play shows that its view came back: the oldest new
    // play gives way and exactly PoolSize views are visible.
    for (int count = 0; count <= SpriteEffectManager::PoolSize; ++count) {
        plays.push_back(Play());
    }
    StepFrameOf(0.05);
    EXPECT_TRUE(plays.front().IsCanceled());
    EXPECT_EQ(ShownViews(), size_t{SpriteEffectManager::PoolSize});
}

class SpriteFontManagerTest : public EngineTest {
protected:
    Node& Draw(Vector2 position, std::string_view text = "1", SpriteFontKey font = SpriteFontKey::Hit1) {
        manager.DrawFont(position, text, {1, 0}, font);
        // Takes the last active view found to be the one just drawn.
        return Node::FindComponents<ViewSpriteFont>().back()->GetNode();
    }

    SpriteFontManager& manager = *Templates::Instantiate<SpriteFontManager>("SpriteFonts");
};

TEST_F(SpriteFontManagerTest, GlyphsRunFromTheRightAndAreCentred) {
    // Just the digits get a slot; the minus, spaces, comma and letter are skipped. Slot 0 holds
    // the rightmost digit.
    const auto slots = Draw({}, "-1 2,3a ").GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0]->GetSprite().Name(), "glyph_3");
    EXPECT_EQ(slots[2]->GetSprite().Name(), "glyph_1");

    const auto x = [&](int slot) { return slots[slot]->GetNode().Position().x; };
    EXPECT_NEAR(x(0), -x(2), 1e-5);
    // The gap between 1 and 2 is one and a half times that between 2 and 3, so the digits are not
    // set at a fixed pitch.
    EXPECT_NEAR(x(1) - x(2), 1.5 * (x(0) - x(1)), 1e-5);
}

TEST_F(SpriteFontManagerTest, QuickNumbersAtOnePlaceAreStacked) {
    EXPECT_EQ(Draw({}).Position().y, 0);
    // Each number in a stack sits 0.4 higher than the one before. An offset of 0.3 still counts as
    // the same place, while -0.35 does not, and another font starts at the bottom again.
    EXPECT_FLOAT_EQ(Draw({0.3f, 0}).Position().y, 0.4f);
    EXPECT_FLOAT_EQ(Draw({}).Position().y, 0.8f);
    EXPECT_EQ(Draw({-0.35f, 0}).Position().y, 0);
    EXPECT_EQ(Draw({}, "1", SpriteFontKey::Hit0).Position().y, 0);

    StepFrameOf(0.2);
    EXPECT_EQ(Draw({}).Position().y, 0);
}

TEST_F(SpriteFontManagerTest, EveryAnimationMovesFadesAndReturnsToThePool) {
    for (const SpriteFontKey font : {SpriteFontKey::Hit0, SpriteFontKey::CriticalHit0, SpriteFontKey::Hit1}) {
        Node& view = Draw({}, "7", font);
        // Drawn at the origin, so the magnitude is the distance moved. After 2.15 seconds the
        // number is nearly faded, and by 2.3 seconds it must be back in the pool.
        StepSeconds(2.15);
        EXPECT_GT(view.Position().Magnitude(), 0.25);
        EXPECT_LT(view.GetComponentInChildren<SpriteRenderer>()->GetColor().a, 0.2);

        StepSeconds(0.15);
        EXPECT_FALSE(view.ActiveSelf());
        manager.ClearPool();
    }
}

using PoolManagerTest = EngineTest;

TEST_F(PoolManagerTest, CopiesComeBackLastInFirstOut) {
    Node& coin = *Node::Create("coin");
    Poolable& first = PoolManager::Pop(coin, &coin, 1);
    // A different node with the same name shares the pool, since pools go by name; the first node
    // stays the original.
    Poolable& second = PoolManager::Pop(*Node::Create("coin"));
    EXPECT_TRUE(first.isUsing && first.ActiveSelf());
    EXPECT_EQ(PoolManager::GetOriginal("coin"), &coin);

    PoolManager::Push(&second);
    PoolManager::Push(&first);
    // Pushing a copy that is already back changes nothing, so the count stays at two.
    PoolManager::Push(&first);
    EXPECT_EQ(PoolManager::GetPoolNowPoolingObjectsCount(coin), 2);
    EXPECT_EQ(&PoolManager::Pop(coin), &first);

    const Ref<Poolable> stranger = &first;
    // The new name matches no pool, so Push destroys the copy instead of keeping it, and the Ref
    // then reads as null.
    first.GetNode().SetName("gem");
    PoolManager::Push(stranger);
    EXPECT_FALSE(stranger);
}

TEST_F(PoolManagerTest, APoolThatWentWithItsSceneIsMadeAgain) {
    Node& coin = *Node::Create("coin");
    PoolManager::CreateElement(coin);
    EXPECT_EQ(PoolManager::GetPoolNowPoolingObjectsCount(coin), 6);

    // The copies are inactive, hence INCLUDE. Two levels up is the node that holds the pools;
    // destroying it leaves PoolManager with a pool whose nodes are gone, and Pop has to build it
    // anew.
    Node::FindComponent<Poolable>(Inactive::INCLUDE)->GetNode().Parent()->Parent()->Destroy();
    EXPECT_TRUE(PoolManager::Pop(coin).ActiveInHierarchy());
    PoolManager::Clear();
    EXPECT_FALSE(PoolManager::ContainsPool("coin"));
}

using ViewTest = EngineTest;

TEST_F(ViewTest, TheFirstViewOfAClassStays) {
    struct ShopView : View {};
    EXPECT_THROW(View::GetOriginal<ShopView>(), KeyNotFoundError);

    ShopView* first = Make<ShopView>();
    View::OnLoadView(first->GetNode());
    // A second view of the same class is passed over, so GetOriginal keeps returning the first.
    View::OnLoadView(Make<ShopView>()->GetNode());
    EXPECT_EQ(View::GetOriginal<ShopView>(true), first);
    EXPECT_TRUE(View::IsLocalized(typeid(ShopView)));
}

}  // namespace
}  // namespace ember::vantel

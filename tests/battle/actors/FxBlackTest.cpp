/*
 * Tests a flash that starts white only when skill impacts are on, then fades out from black and
 * switches itself off. Show builds a new flash under the chosen option; the tests then step time
 * and read its colour.
 */
#include "battle/effects/Fx_Black.h"
#include "core/options/OptionManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace ember {
namespace {

struct FxBlackTest : EngineTest {
    FxBlackTest() { Make<OptionManager>(); }

    void Show(float skillImpact) {
        OptionManager::SetOption(OptionType::SKILL_IMPACT, skillImpact);
        Node* node = Node::Create("Flash");
        // Kept inactive until the renderer and both times are set, since activation starts the
        // flash.
        node->SetActive(false);
        renderer = node->AddComponent<SpriteRenderer>();
        fx = node->AddComponent<Fx_Black>();
        fx->FxRenderer = renderer;
        fx->WhiteTime = 0.1f;
        fx->BlackTime = 0.2f;
        node->SetActive(true);
    }

    Ref<SpriteRenderer> renderer;
    Ref<Fx_Black> fx;
};

TEST_F(FxBlackTest, FlashesWhiteOnlyWithSkillImpactsThenFadesFromBlack) {
    Show(1);
    EXPECT_FLOAT_EQ(renderer->GetColor().r, 1);
    // 0.15 s is past the white 0.1 s, and 0.4 s in all is past white and black together, 0.3 s.
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(renderer->GetColor().r, 0);
    StepSeconds(0.25);
    EXPECT_FALSE(fx->ActiveSelf());

    Show(0);
    EXPECT_FLOAT_EQ(renderer->GetColor().r, 0);
    EXPECT_GT(renderer->RedBrightness(), 0.8f);
    StepSeconds(0.1);
    EXPECT_LT(renderer->GetColor().a, 0.7f);
}

}  // namespace
}  // namespace ember

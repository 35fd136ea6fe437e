#include "battle/actors/GameActor.h"
#include "core/resources/ResourceManager.h"
#include "engine/graphics/Camera.h"
#include "engine/widgets/Image.h"
#include "screens/title/TitleSceneAnimation.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

/// The title's intro, as the title scene holds it.
struct TitleSceneAnimationTest : UITest {
    TitleSceneAnimationTest() {
        Make<ResourceManager>();
        Node* root = Show(R"(<Rect><TitleIntro BlackImage="IntroBlack"/><Image name="IntroBlack"/></Rect>)");
        intro = root->GetComponentInChildren<TitleSceneAnimation>();
        Step();
    }

    TitleSceneAnimation* intro = nullptr;
};

TEST_F(TitleSceneAnimationTest, OnlyTheDragonsLongBreathFellsTheDemonAMomentLater) {
    intro->StartRoutine(intro->MovePlayerRoutine());
    GameActor& demon = *intro->PlayerActor;
    intro->MonsterEventHandler("spit_1");
    StepSeconds(0.5);
    EXPECT_FALSE(demon.IsDying());

    intro->MonsterEventHandler("spit_2");
    StepSeconds(0.1);
    EXPECT_FALSE(demon.IsDying());
    StepSeconds(0.15);
    EXPECT_TRUE(demon.IsDying());
}

TEST_F(TitleSceneAnimationTest, LightningStrikesOnceOrTwiceOverTheDemon) {
    intro->StartRoutine(intro->MovePlayerRoutine());
    intro->StartRoutine(intro->ThunderFxRoutine());
    StepSeconds(TitleSceneAnimation::THUNDER_FIRST_WAIT + 0.25);

    ASSERT_EQ(intro->ThunderCopies().size(), static_cast<size_t>(TitleSceneAnimation::THUNDER_COPIES));
    int struck = 0;
    for (const Ref<Node>& copy : intro->ThunderCopies()) {
        EXPECT_EQ(copy->Parent(), &intro->PlayerActor->GetNode());
        struck += copy->ActiveSelf() ? 1 : 0;
    }
    EXPECT_GE(struck, 1);
    EXPECT_LE(struck, 2);
    EXPECT_TRUE(intro->ThunderCopies().front()->ActiveSelf()) << "the first free copy strikes first";
}

TEST_F(TitleSceneAnimationTest, AShakeAlwaysLeavesTheCameraWhereItWas) {
    for (const auto& [power, time, count] : {std::tuple{0.05f, 0.1f, 4}, {0.3f, 0.5f, 3}, {1.0f, 0.02f, 1}}) {
        intro->StartRoutine(intro->ShakeCameraRoutine(power, time, count));
        StepSeconds(time + 0.1);
        EXPECT_EQ(intro->MainCamera->GetNode().LocalPosition(), Vector3{}) << power;
    }
}

TEST_F(TitleSceneAnimationTest, TheClosingStartsAgainFromWhereTheDragonIs) {
    intro->EnterStage();
    StepSeconds(0.5);
    const Vector3 halfway = intro->MonsterActor->GetModelOffset();
    intro->EnterStage();
    Step();
    EXPECT_NEAR(intro->MonsterActor->GetModelOffset().x, halfway.x, 0.1f);
    EXPECT_TRUE(intro->BlackImage->ActiveSelf());
    StepSeconds(2.1);
    EXPECT_FLOAT_EQ(intro->BlackImage->GetColor().a, 1);
    EXPECT_FLOAT_EQ(intro->MainCamera->OrthographicSize(), 0.5f);
}

}  // namespace
}  // namespace ember

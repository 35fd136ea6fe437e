/*
 * Checks how layered scenery follows a camera and how a doll follows its anchor, on live nodes
 * advanced by engine steps. The scenery tests fill a GameBackground under an inactive holder,
 * activate it, hand it a camera node through SetBackground, then step before they read positions.
 * The pieces lie in one flat list, where the index modulo the number of speeds gives the layer.
 * The doll test supplies its own table row, model and animator controller, so that Show can build
 * a complete model.
 */
#include "battle/actors/GameBackground.h"
#include "battle/actors/GameDoll.h"
#include "core/resources/ResourceManager.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "player/UserInfoManager.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Tables.h"

namespace ember {
namespace {

using State = GamePlayer::PlayerState;

using BackgroundAndDollTest = EngineTest;

// Six pieces and three speeds make three layers of two: pieces 0 and 3 share speed 1, pieces 1 and
// 4 speed 0.5, pieces 2 and 5 speed 0.
TEST_F(BackgroundAndDollTest, LayersScrollAtTheirOwnPaceAndLeapfrog) {
    Node* background = Node::Create("Holder");
    // The holder stays inactive until pieces and speeds are both filled in, so the component first
    // becomes active with complete lists.
    background->SetActive(false);
    auto& layers = *background->AddComponent<GameBackground>();
    for (int piece = 0; piece < 6; ++piece) {
        Node* node = Node::Create("Piece", background);
        node->SetLocalPosition({piece < 3 ? 0.0f : 4.0f, 0, 0});
        layers.BackgroundList.emplace_back(node);
    }
    layers.MoveSpeedList = {1, 0.5f, 0};
    background->SetActive(true);
    EXPECT_EQ(layers.BackgroundCount(), 3);

    Node* camera = Node::Create("Camera");
    layers.SetBackground(camera);
    camera->SetPosition({1, 0, 0});
    Step();
    // The camera moved by 1, so each layer shifts by 1 times its speed: 1, 0.5 and 0.
    EXPECT_FLOAT_EQ(layers.BackgroundList[0]->Position().x, 1);
    EXPECT_FLOAT_EQ(layers.BackgroundList[1]->Position().x, 0.5f);
    EXPECT_FLOAT_EQ(layers.BackgroundList[2]->Position().x, 0);

    camera->SetPosition({5.5f, 0, 0});  // The still layer's first piece falls a width behind.
    Step();
    // The piece jumps over its partner by two widths, 0 + 2 * 4 = 8, while the partner stays at 4.
    EXPECT_FLOAT_EQ(layers.BackgroundList[2]->Position().x, 8);
    EXPECT_FLOAT_EQ(layers.BackgroundList[5]->Position().x, 4);
}

TEST_F(BackgroundAndDollTest, AViewWiderThanTwoPiecesIsCoveredWithoutASeam) {
    constexpr float WIDTH = 4;
    Screen::SetOffscreenSize(800, 600);  // a landscape window, with the fight drawn back
    Node* eye = Node::Create("Eye");
    eye->AddComponent<Camera>()->SetOrthographicSize(4.5f);
    // Measured from the camera, so the expected edges follow the screen shape and orthographic
    // size set above.
    const float halfView = Camera::Main()->WorldBounds().width / 2;

    Node* background = Node::Create("Holder");
    background->SetActive(false);
    auto& layers = *background->AddComponent<GameBackground>();
    // Each layer starts with two pieces centred at 0 and 4, which together span -2 to 6.
    for (int piece = 0; piece < 4; ++piece) {
        Node* node = Node::Create("Piece", background);
        node->SetLocalPosition({piece < 2 ? 0.0f : WIDTH, 0, 0});
        layers.BackgroundList.emplace_back(node);
    }
    layers.MoveSpeedList = {1, 0};
    background->SetActive(true);
    layers.SetBackground(eye);

    // The camera goes forward, leaps 18.5 units from 11 to 29.5, more than four widths, then turns
    // back past the origin. A single step has to restore the cover after each move.
    for (const float x : {0.0f, 3.0f, 11.0f, 29.5f, -7.0f}) {
        eye->SetPosition({x, 0, 0});
        Step();
        for (size_t layer = 0; layer < 2; ++layer) {
            std::vector<float> centres;
            // The bound is the list's present size rather than four, so pieces added to widen the
            // cover are checked too. The stride of 2 relies on them keeping the layer order.
            for (size_t each = layer; each < layers.BackgroundList.size(); each += 2) {
                centres.push_back(layers.BackgroundList[each]->Position().x);
            }
            // Pieces overtake one another, so list order is not left-to-right order.
            std::ranges::sort(centres);
            SCOPED_TRACE(testing::Message() << "camera at " << x << ", layer " << layer);
            EXPECT_LE(centres.front() - WIDTH / 2, x - halfView);
            EXPECT_GE(centres.back() + WIDTH / 2, x + halfView);
            // Centres one width apart leave neither gap nor overlap. The two edge checks alone
            // would miss a hole in the middle.
            for (size_t next = 1; next < centres.size(); ++next) {
                EXPECT_FLOAT_EQ(centres[next] - centres[next - 1], WIDTH);
            }
        }
    }
}

// A preview, as the ordeal tower's, shows a land through a camera of its own, wider than the fight's.
TEST_F(BackgroundAndDollTest, ALandShownThroughACameraOfItsOwnCoversThatCamerasView) {
    constexpr float WIDTH = 4;
    Screen::SetOffscreenSize(540, 960);
    // With this camera as the main one, a background measured against Camera::Main() would get the
    // wrong view; the ASSERT_NE below confirms the two differ.
    Node::Create("FightEye")->AddComponent<Camera>()->SetOrthographicSize(2);
    Node* preview = Node::Create("PreviewEye");
    Camera& previewCamera = *preview->AddComponent<Camera>();
    previewCamera.SetOrthographicSize(2);
    previewCamera.SetPictureSize({1400, 1000});
    ASSERT_NE(Camera::Main(), &previewCamera);
    const float halfView = previewCamera.WorldBounds().width / 2;
    // Pieces at 0 and 4 reach left only to -2. A half view above 2 therefore leaves the starting
    // layout short, and the final checks cannot pass unless the layer is rearranged or extended.
    ASSERT_GT(halfView, WIDTH / 2);

    Node* background = Node::Create("Holder");
    background->SetActive(false);
    auto& layers = *background->AddComponent<GameBackground>();
    for (int piece = 0; piece < 2; ++piece) {
        Node* node = Node::Create("Piece", background);
        node->SetLocalPosition({piece * WIDTH, 0, 0});
        layers.BackgroundList.emplace_back(node);
    }
    layers.MoveSpeedList = {1};
    background->SetActive(true);
    layers.SetBackground(preview, &previewCamera);
    Step();

    std::vector<float> centres;
    for (const Ref<Node>& piece : layers.BackgroundList) {
        centres.push_back(piece->Position().x);
    }
    std::ranges::sort(centres);
    EXPECT_LE(centres.front() - WIDTH / 2, -halfView);
    EXPECT_GE(centres.back() + WIDTH / 2, halfView);
}

TEST_F(BackgroundAndDollTest, ALoneGroundUnderAWideViewIsLeftAsItIs) {
    Screen::SetOffscreenSize(800, 600);
    Node* eye = Node::Create("Eye");
    eye->AddComponent<Camera>()->SetOrthographicSize(4.5f);
    Node* background = Node::Create("Holder");
    background->SetActive(false);
    auto& layers = *background->AddComponent<GameBackground>();
    // A layer of one piece has no partner to leapfrog.
    layers.BackgroundList.emplace_back(Node::Create("Ground", background));
    layers.MoveSpeedList = {0};
    background->SetActive(true);
    layers.SetBackground(eye);

    eye->SetPosition({3, 0, 0});
    Step();
    // No copies are added, and at speed 0 the piece keeps x = 0 although the camera went to 3.
    EXPECT_EQ(layers.BackgroundList.size(), 1u);
    EXPECT_FLOAT_EQ(layers.BackgroundList[0]->Position().x, 0);
}

TEST_F(BackgroundAndDollTest, ADollMirrorsTheDemonAndAttacksOnceAMoment) {
    LoadShippedTables();
    Make<ResourceManager>();
    Make<UserInfoManager>();
    // One clip serves all three states because the test reads state names, not poses. Idle and
    // move loop; attack does not.
    AnimationLibrary::Shared().Add({{"test_doll.anim", R"(
        clip test_rest 1
        controller test_doll
          state idle test_rest loop
          state move test_rest loop
          state attack test_rest)"}});
    Templates::Define("test_doll_model", R"(<Node><Animator controller="test_doll"/></Node>)");
    // The names form a chain: the row's ObjectResName picks the template, and the template's
    // controller name picks the states defined above.
    PutRows(TableManager::DollInfoTable(), {{.Id = 990001, .ObjectResName = "test_doll_model"}});

    auto& doll = *Make<GameDoll>();
    doll.TargetPos = Node::Create("Anchor");
    doll.TargetPos->SetPosition({1, 1, 0});
    // This id was not added above, and Show leaves the doll unsummoned.
    doll.Show(990002);
    EXPECT_FALSE(doll.IsSummoned());

    doll.Show(990001);
    // Stops the test here on failure, since the animator looked up below belongs to the model and
    // is dereferenced without a check.
    ASSERT_TRUE(doll.IsSummoned());
    EXPECT_FLOAT_EQ(doll.GetNode().Position().x, 1);
    Animator& animator = *doll.GetNode().GetComponentInChildren<Animator>();

    doll.PlayAnimation(State::MOVE);
    EXPECT_EQ(animator.StateName(), "move");
    // Two different attack states requested in the same moment both lead to the single "attack"
    // state.
    doll.PlayAnimation(State::ATTACK1);
    doll.PlayAnimation(State::ATTACK2);
    StepSeconds(0.12);
    EXPECT_EQ(animator.StateName(), "attack");

    doll.TargetPos->SetPosition({2, 1, 0});
    Step();
    // Show put the doll right on its anchor, but afterwards it trails: one step covers a tenth of
    // the one-unit gap, 1 + 0.1 = 1.1.
    EXPECT_NEAR(doll.GetNode().Position().x, 1.1f, 1e-4f);

    doll.Hide();
    EXPECT_FALSE(doll.IsSummoned());
    EXPECT_FALSE(doll.ActiveSelf());
}

}  // namespace
}  // namespace ember

#include <gtest/gtest.h>

#include "core/texts/LocalizationReader.h"
#include "engine/widgets/Text.h"
#include "screens/title/TitleLoadString.h"
#include "screens/title/UITitleScenePanel.h"
#include "session/QXVantelManager.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

using vantel::LoginProviderKey;

/// The title's bar, login buttons and id line, as the title scene lays them out.
constexpr const char* PANEL = R"(
<Rect class="UITitleScenePanel" TitleLogo="logo" ProgressBarImage="fill" ProgressPercent="percent">
  <TitleLogoSet name="logo"/>
  <Column name="ProgressTextObj"><Text name="ProgressText"/></Column>
  <Box name="ProgressBarObj"><Image name="fill"/><Text name="percent"/></Box>
  <Column anchor="bottom">
    <Button name="GuestLoginBtnObj" size="200 80" click="OnGuestLoginClick"/>
    <Button name="GooglePlayLoginBtnObj" size="200 80" click="OnGooglePlayLoginClick"/>
    <Button name="GoogleLoginBtnObj" size="200 80" click="OnGoogleLoginClick"/>
    <Button name="AppleLoginBtnObj" size="200 80" click="OnAppleLoginClick"/>
    <Button name="AuthKeyLoginBtnObj" size="200 80" click="OnAuthKeyLoginClick"/>
  </Column>
  <Text name="VersionText"/>
  <Text name="UUIDText" active="false"/>
</Rect>)";

class UITitleScenePanelTest : public UITest {
protected:
    UITitleScenePanelTest() {
        LoadShippedTexts();
        panel = Show(PANEL)->GetComponentInChildren<UITitleScenePanel>();
        Step();
    }

    std::string Percent() { return WordsOf("percent"); }

    Ref<QXVantelManager> session = Make<QXVantelManager>();
    UITitleScenePanel* panel = nullptr;
};

TEST_F(UITitleScenePanelTest, TheBarShowsItsFractionAndNeverMovesBack) {
    panel->SetProgressValue(0);
    EXPECT_EQ(Percent(), "") << "nothing loaded reads as no figure";
    panel->SetProgressValue(0.5f);
    panel->SetProgressValue(0.3f);
    EXPECT_FLOAT_EQ(panel->progressValue, 0.5f);
    EXPECT_EQ(Percent(), "50.00%");
    panel->SetProgressValue(1.7f);
    EXPECT_FLOAT_EQ(panel->progressValue, 1);
    EXPECT_EQ(Percent(), "100.00%");
    EXPECT_EQ(WordsOf("ProgressText"), TitleLoadString::GetStoryStr(TitleLoadString::LOADING_TEXT_LEN - 1));
}

TEST_F(UITitleScenePanelTest, TheCreepingRunClimbsFastThenCreepsOverItsLastHundredth) {
    panel->StartProgressRoutine(0, 0.9996f);
    StepSeconds(UITitleScenePanel::LOADING_WAIT_TIME + 0.1);
    EXPECT_NEAR(panel->progressValue, 0.9896f, 1e-4);

    panel->StartProgressRoutine(0.995f, 0.9996f);
    StepSeconds(5);
    EXPECT_NEAR(panel->progressValue, 0.995f + 5.f / 5000, 1e-4) << "past the fast phase it only creeps";
}

// The start-up flow restarts the bar on each of its states: the run it replaces stops, or the bar would climb
// once more as fast for each.
TEST_F(UITitleScenePanelTest, ARestartedRunClimbsAsFastAsTheFirst) {
    panel->StartProgressRoutine(0, 0.9996f);
    for (int state = 0; state < 3; ++state) {
        StepSeconds(1);
        panel->SetActiveProgressBar(true);
    }
    StepSeconds(1);
    EXPECT_NEAR(panel->progressValue, 4 * 0.9896f / UITitleScenePanel::LOADING_WAIT_TIME, 0.01);

    panel->StartProgressEndRoutine(0.9997f);
    EXPECT_TRUE(panel->runEndAni);
    StepUntil([&] { return !panel->runEndAni; });
    const float end = panel->progressValue;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(panel->progressValue, end) << "the closing run stopped the creeping one";
}

TEST_F(UITitleScenePanelTest, AClosingRunThatStartsAtItsTargetEndsAtOnce) {
    panel->SetProgressValue(0.9997f);
    panel->StartProgressEndRoutine(0.9997f);
    EXPECT_FALSE(panel->runEndAni);
    EXPECT_FLOAT_EQ(panel->progressValue, 0.9997f);

    panel->progressValue = 0.5f;
    panel->StartProgressEndRoutine(0.9997f);
    EXPECT_TRUE(panel->runEndAni);
    StepSeconds(5);
    EXPECT_FALSE(panel->runEndAni);
    EXPECT_FLOAT_EQ(panel->progressValue, 0.9997f);
}

TEST_F(UITitleScenePanelTest, APressWithinTheLockOfAnotherIsIgnoredAndNoneCountsBeforeTheTexts) {
    Shown("GuestLoginBtnObj").SetActive(true);
    Shown("AppleLoginBtnObj").SetActive(true);
    const LoginProviderKey before = session->LoginProviderKey();
    Tap("AppleLoginBtnObj");
    EXPECT_EQ(session->LoginProviderKey(), before) << "the texts are still loading";
    Await(LocalizationReader::LocalizationSheetLoad());
    Step();
    Tap("AppleLoginBtnObj");
    Tap("GuestLoginBtnObj");
    EXPECT_EQ(session->LoginProviderKey(), LoginProviderKey::Apple);
    StepSeconds(0.3);
    Tap("GuestLoginBtnObj");
    EXPECT_EQ(session->LoginProviderKey(), LoginProviderKey::Guest);
    EXPECT_FALSE(panel->isAuthKeyLogin);
}

TEST_F(UITitleScenePanelTest, TheIdLineShowsTheLastKnownIdAndHidesWithoutOne) {
    panel->ShowUUIDText(true);
    EXPECT_FALSE(panel->UUIDText->GetNode().ActiveSelf()) << "no id yet and none remembered";
    session->SetCharacterId(42);
    panel->ShowUUIDText(true);
    EXPECT_EQ(WordsOf("UUIDText"), "UUID : 42");
    session->SetCharacterId(0);
    panel->ShowUUIDText(false);
    EXPECT_FALSE(panel->UUIDText->GetNode().ActiveSelf());
    panel->ShowUUIDText(true);
    EXPECT_EQ(WordsOf("UUIDText"), "UUID : 42") << "the remembered id stands in before the login";
}

}  // namespace
}  // namespace ember

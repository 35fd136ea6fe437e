/*
 * Works the popup for grade colours as a player would: picks a grade, moves the channel sliders,
 * then saves, resets or backs out. The popup is already open when a test begins, and colours are
 * read back both from the popup's texts and from CommonUI, to tell a mere edit from a saved one.
 */
#include "core/save/SecuredPrefs.h"
#include "engine/widgets/Slider.h"
#include "screens/grade_colors/UIGradeColorSettingPopup.h"
#include "tables/wording/GradeColors.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using testing::ElementsAre;

// The same numbers name the buttons that open a grade's editor, such as grade6.
constexpr int MYTHIC = 6;
constexpr int RARE = 3;

/// A colour saved for the grade elsewhere, as the options' cloud copy would.
void SaveElsewhere(int grade, Color color) {
    // The saved colours are loaded whole and written back with one changed, so the other grades
    // keep theirs.
    CustomGradeColor colors = CommonUI::LoadCustomGradeColor();
    colors.SetColor(grade, color);
    CommonUI::SaveCustomGradeColor(colors);
}

class UIGradeColorSettingPopupTest : public UITest {
protected:
    UIGradeColorSettingPopupTest() {
        // The prefs are made ready before the popup opens, as it works with saved colours.
        SecuredPrefs::Init();
        PushPanel<UIGradeColorSettingPopup>();
        Step();
    }

    void Slide(std::string_view slider, float value) {
        Shown(slider).GetComponent<Slider>()->SetValue(value);
        Step();
    }

    static std::vector<std::string> Channels() {
        return {WordsOf("RedText"), WordsOf("GreenText"), WordsOf("BlueText")};
    }
};

TEST_F(UIGradeColorSettingPopupTest, TheEditorShowsWholeChannelsAndSavesOnlyWhenConfirmed) {
    Tap("grade6");
    EXPECT_THAT(Channels(), ElementsAre("255", "100", "100"));

    Slide("GreenSlider", 0.5F);
    // 0.5 * 255 is 127.5, and the editor shows the whole number below it.
    EXPECT_EQ(WordsOf("GreenText"), "127");
    // Back leaves the editor without saving, and the popup itself stays open.
    PressBack();
    EXPECT_EQ(CommonUI::GetGradeColor(MYTHIC), CommonUI::GetDefaultGradeColor().GetColor(MYTHIC));
    EXPECT_FALSE(UIPanelStackManager::Instance().IsEmpty());

    Tap("grade6");
    Slide("GreenSlider", 0.5F);
    Tap("SaveButton");
    // What is saved is the whole channel shown, 127 / 255, and not the slider's 0.5.
    EXPECT_FLOAT_EQ(CommonUI::GetGradeColor(MYTHIC).g, 127.0F / 255);
    EXPECT_FLOAT_EQ(CommonUI::LoadCustomGradeColor().GetColor(MYTHIC).g, 127.0F / 255);
}

TEST_F(UIGradeColorSettingPopupTest, AResetBringsBackEveryDefault) {
    Tap("grade6");
    Slide("RedSlider", 0);
    Tap("SaveButton");

    Tap("ResetButton");
    Tap("grade6");
    EXPECT_THAT(Channels(), ElementsAre("255", "100", "100"));

    // The first back closes the editor, the second the popup.
    PressBack();
    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

// An edit left open when the popup closes was never saved: the next opening shows the list, not the edit.
TEST_F(UIGradeColorSettingPopupTest, AnEditLeftOpenIsGoneWhenThePopupOpensAgain) {
    Tap("grade3");
    Slide("RedSlider", 0);
    Tap("OkButton");
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());

    PushPanel<UIGradeColorSettingPopup>();
    Step();
    // Shown throws for a node that is not in view, which is how the test tells that the editor is
    // closed.
    EXPECT_ANY_THROW(Shown("SelectView"));
    Tap("grade3");
    EXPECT_THAT(Channels(), ElementsAre("103", "153", "255"));
}

TEST_F(UIGradeColorSettingPopupTest, TheGradesFollowAColourSavedElsewhereAndAnEditInProgressStays) {
    // The fixture's popup is closed first, because the check opens its own.
    PopPanel();
    ExpectFollowsTheState([]() -> UIManagedPanel& { return *PushPanel<UIGradeColorSettingPopup>(); },
                          [] { SaveElsewhere(MYTHIC, {0, 0, 0}); });

    PushPanel<UIGradeColorSettingPopup>();
    Step();
    Tap("grade6");
    Slide("GreenSlider", 0.5F);
    // Another grade changes while this one is edited, so the refresh must not reload the sliders.
    // Red and blue are 0 because black was saved for this grade above.
    SaveElsewhere(RARE, {1, 1, 1});
    Step();
    EXPECT_THAT(Channels(), ElementsAre("0", "127", "0")) << "the sliders stay where they were moved";
}

}  // namespace
}  // namespace ember

/*
 * Shows an English and a Korean language button and follows a tap on the other language through
 * the confirm popup. Declining must leave no trace, while confirming stores the language, repaints
 * both buttons, locks input and ends the run with a restart. The stored language and the language
 * of the running texts are checked apart, because they differ until that restart.
 */
#include "core/input/InputManager.h"
#include "core/input/LoadingDeem.h"
#include "core/texts/LocalizationReader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "tests/support/UITest.h"
#include "ui/controls/UISelectLanguageBtn.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using enum LocalizationLanguage;

class UISelectLanguageBtnTest : public UITest {
protected:
    // Setting the callback does not run it, and only the new button is checked here. Repaint()
    // uses both pointers, and they are still null while SetUp() makes the first button.
    UISelectLanguageBtn& Button(std::string_view name, LocalizationLanguage language) {
        Node& node = Shown(name);
        auto& button = *node.GetComponent<UISelectLanguageBtn>();
        button.SetButton(language, [this] { Repaint(); });
        button.CheckLanguage();
        return button;
    }

    void Repaint() {
        ++repaints;
        english->CheckLanguage();
        korean->CheckLanguage();
    }

    static Color ColorOf(const UISelectLanguageBtn& button) {
        return button.GetNode().GetComponent<Image>()->GetColor();
    }

    void SetUp() override {
        Show("<Column><LanguageButton name='english'/><LanguageButton name='korean'/></Column>");
        english = &Button("english", English);
        korean = &Button("korean", Korean);
    }

    UISelectLanguageBtn* english = nullptr;
    UISelectLanguageBtn* korean = nullptr;
    int repaints = 0;
};

TEST_F(UISelectLanguageBtnTest, OnlyTheLanguageOfTheNextStartIsLit) {
    // The label is in the button's own language even though the game runs in English. Nothing is
    // stored yet, so the running language is the one lit.
    EXPECT_EQ(WordsOf("korean"), "한국어");
    EXPECT_EQ(ColorOf(*english), UISelectLanguageBtn::buttonDefaultColor);
    EXPECT_EQ(ColorOf(*korean), UISelectLanguageBtn::buttonDisableColor);
}

TEST_F(UISelectLanguageBtnTest, DecliningChangesNothing) {
    Tap("korean");
    ASSERT_TRUE(UIConfirmPopupManager::GetNowConfirmPopup());
    // In this popup "second" declines and "first" confirms. The wait afterwards gives a delayed
    // quit time to show itself.
    Tap("second", &UIConfirmPopupManager::GetNowConfirmPopup()->GetNode());
    StepSeconds(2);

    EXPECT_EQ(LocalizationReader::SavedLanguage(), None);
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(InputManager::IsLocked());
    EXPECT_NE(Scenes::ActiveName(), "GetOutScene");
    EXPECT_FALSE(Engine::IsQuitRequested());
}

TEST_F(UISelectLanguageBtnTest, AConfirmedChangeIsStoredAndTheGameStartsAgain) {
    Tap("korean");
    const Ref<UIConfirmPopup> popup = UIConfirmPopupManager::GetNowConfirmPopup();
    ASSERT_TRUE(popup);
    EXPECT_NE(WordsOf("MessageText", &popup->GetNode()).find("한국어"), std::string::npos);
    Tap("first", &popup->GetNode());

    EXPECT_EQ(LocalizationReader::SavedLanguage(), Korean);
    EXPECT_EQ(LocalizationReader::GetLanguage(), English) << "the texts of this run stay as they are";
    EXPECT_EQ(repaints, 1);
    // The colours follow the stored choice, Korean, and not the running language, which is still
    // English.
    EXPECT_EQ(ColorOf(*korean), UISelectLanguageBtn::buttonDefaultColor);
    EXPECT_EQ(ColorOf(*english), UISelectLanguageBtn::buttonDisableColor);
    EXPECT_TRUE(InputManager::IsLocked());
    EXPECT_TRUE(LoadingDeem::IsShow()) << "the wait for the restart is shown";

    EXPECT_FALSE(Engine::IsQuitRequested()) << "the player first sees the choice taken";
    ASSERT_TRUE(StepUntil(Engine::HasQuit, 2));
    EXPECT_TRUE(Engine::IsRestartRequested());
    EXPECT_NE(Scenes::ActiveName(), "GetOutScene") << "its notice would still be in the old language";
}

}  // namespace
}  // namespace ember

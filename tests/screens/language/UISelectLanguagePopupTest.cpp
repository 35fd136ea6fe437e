/*
 * Opens the language popup, collects the languages of its active buttons, and checks that offer
 * and that pressing back empties the panel stack.
 */
#include "core/texts/LocalizationLanguage.h"
#include "screens/language/UISelectLanguagePopup.h"
#include "tests/support/UITest.h"
#include "ui/controls/UISelectLanguageBtn.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using enum LocalizationLanguage;
using testing::ElementsAre;

class UISelectLanguagePopupTest : public UITest {};

TEST_F(UISelectLanguagePopupTest, OffersFourLanguagesWithoutJapaneseAndCloses) {
    PushPanel<UISelectLanguagePopup>();
    Step();

    std::vector<LocalizationLanguage> offered;
    for (const UISelectLanguageBtn* button : Node::FindComponents<UISelectLanguageBtn>()) {
        // A button under a hidden parent is not offered either.
        if (button->GetNode().ActiveInHierarchy()) {
            offered.push_back(button->Language());
        }
    }
    // ElementsAre compares the order as well, so swapping two buttons fails here.
    EXPECT_THAT(offered, ElementsAre(Korean, English, Chinese_Traditional, Chinese_Simplified));

    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

}  // namespace
}  // namespace ember

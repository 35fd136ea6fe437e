#include <algorithm>

#include "core/options/OptionManager.h"
#include "screens/options/UIOptionPopup.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

class UIOptionPopupTest : public UITest {
protected:
    UIOptionPopupTest() { LoadShippedTables(); }
};

TEST_F(UIOptionPopupTest, AChoiceIsStoredAndShown) {
    PushPanel<UIOptionPopup>();
    Step();
    EXPECT_EQ(OptionManager::GetSavedOption(OptionType::FRAME_RATE), 1);

    Tap("SelectLeftBtn");
    EXPECT_EQ(OptionManager::GetSavedOption(OptionType::FRAME_RATE), 0);

    PressBack();
    EXPECT_TRUE(UIPanelStackManager::Instance().IsEmpty());
}

TEST_F(UIOptionPopupTest, OnlyKoreanOffersTheNumberFormat) {
    const auto& rows = PushPanel<UIOptionPopup>()->SortedTypeList();
    EXPECT_EQ(std::ranges::count(rows, OptionPopupMenuType::SELECT_NUMBER_FORMAT), 0);
    EXPECT_EQ(rows.front(), OptionPopupMenuType::CHANGE_NICKNAME);
}

}  // namespace
}  // namespace ember

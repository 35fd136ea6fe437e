#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "screens/hud/UIGamePanel.h"
#include "screens/hud/UIResValue.h"
#include "screens/hud/UITopStatusBar.h"
#include "tests/screens/refusals/RefusalWorld.h"

namespace ember {
namespace {

constexpr int64_t RED_GEM = 102;

/// The currencies that the bar over the popups counts, while it is shown.
std::vector<int64_t> CountedOverThePopups() {
    const Node& bar = UIGamePanel::Find()->PopupTopStatusBar().GetNode();
    std::vector<int64_t> ids;
    if (!bar.ActiveInHierarchy()) {
        return ids;
    }
    for (const UIResValue* value : bar.GetComponentsInChildren<UIResValue>()) {
        if (value->GetNode().ActiveInHierarchy()) {
            ids.push_back(value->ItemId);
        }
    }
    return ids;
}

/// A player short of red gems goes from the time deals to the gem store and back.
TEST(TimeDealStatusBarTest, TheDealsCountTheirCurrencyAgainWhenTheStoreAboveThemCloses) {
    RefusalWorld world;
    for (const char* line : {"tap text=Shop", "tap \"text=Summon 110\"", "tap UIConfirmPopup/first",
                             "reach UITimedealPopup 5"}) {
        world.Run(line);
    }
    world.Settle();
    const std::vector<int64_t> dealsCurrencies = CountedOverThePopups();
    ASSERT_EQ(dealsCurrencies, (std::vector<int64_t>{RED_GEM}));

    for (const char* line : {"tap text=100", "tap UIConfirmPopup/first", "reach UIStorePopup 5", "back",
                             "gone UIStorePopup 5"}) {
        world.Run(line);
    }
    EXPECT_EQ(CountedOverThePopups(), dealsCurrencies);
}

}  // namespace
}  // namespace ember

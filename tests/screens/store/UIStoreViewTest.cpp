#include <algorithm>

#include "player/UserInfoManager.h"
#include "screens/store/UIStoreView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/rows/StoreRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/UITest.h"

namespace ember {
namespace {

class UIStoreViewTest : public UITest {
protected:
    UIStoreViewTest() {
        Make<UserInfoManager>();
        vantel::VantelStaticData::Get().SetShared(SharedTables());
        LoadShippedTables();
        view = Ref(Show("<UIStoreView/>")->GetComponent<UIStoreView>());
        view->Show();
    }

    bool Lists(StoreItemType type) const {
        return !view->sortedDataList.empty() &&
               std::ranges::all_of(view->sortedDataList,
                                   [type](const StoreInfoData* row) { return row->StoreType == type; });
    }

    Ref<UIStoreView> view;
};

TEST_F(UIStoreViewTest, TheOffersOpenOnTheMileageStoreWhilePackagesAreNotSold) {
    view->OnTabBtnClick(static_cast<int>(StoreItemType::CASH));
    Step();

    EXPECT_FALSE(IsTextShown("Packages"));
    EXPECT_TRUE(IsTextShown("Mileage"));
    EXPECT_TRUE(Lists(StoreItemType::MILEAGE));
    EXPECT_FALSE(IsTextShown("Nothing is on offer here now."));

    view->OnTabBtnClick(static_cast<int>(StoreItemType::GEM));
    EXPECT_TRUE(Lists(StoreItemType::GEM));
}

}  // namespace
}  // namespace ember

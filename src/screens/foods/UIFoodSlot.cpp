/*
 * Draws one food card and passes on its presses. The short SetUI fetches the held count and hands
 * over to the full one, which does the drawing; Id and onSlotClick are stored there for ShowFx and
 * OnSlotClick, so SetUI has to run before either is of use.
 */
#include "screens/foods/UIFoodSlot.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/foods/FoodRules.h"
#include "screens/widgets/CountGauge.h"
#include "tables/TableManager.h"
#include "tables/rows/FoodRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"

namespace ember {

namespace {

constexpr TextId LEVEL_TEXT{10734};
/// The finished dish, which is cooked from nothing further.
constexpr int LAST_ORDER = 7;

}  // namespace

REGISTER_COMPONENT(UIFoodSlot);

void UIFoodSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("UpgradeText", UpgradeText);
    b("GaugeObj", GaugeObj);
    b("GaugeImage", GaugeImage);
    b("GaugeText", GaugeText);
    b("CountText", CountText);
    b.Handler("OnSlotClick", &UIFoodSlot::OnSlotClick);
}

void UIFoodSlot::SetUI(int64_t foodId, OnClick onClick) {
    Id = foodId;
    onSlotClick = onClick;
    if (TableManager::FoodInfoTable().TryGetValue(foodId)) {
        SetUI(foodId, UserInfoManager::Instance().Foods().GetFoodCount(foodId), true, std::move(onClick));
    }
}

void UIFoodSlot::SetUI(int64_t foodId, int count, bool showGauge, OnClick onClick) {
    Id = foodId;
    onSlotClick = std::move(onClick);
    const FoodInfoData* row = TableManager::FoodInfoTable().TryGetValue(foodId);
    if (!row) {
        return;
    }

    const FoodRules& foods = UserInfoManager::Instance().Foods();
    const bool isOwned = foods.HasFood(foodId);
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_FOOD, row->ResName);
    // A food that is not owned shows its icon in black, as a silhouette.
    CommonUI::SetCustomColor(IconImage, isOwned ? CustomColorType::WHITE : CustomColorType::BLACK);

    const int level = foods.GetFoodLevel(foodId);
    UpgradeText->GetNode().SetActive(level != 0);
    if (level != 0) {
        UpgradeText->SetText(Localization::Dev(LEVEL_TEXT, level));
    }

    // Orders 1 to 6 can show the gauge; the dish, or a caller that passes showGauge as false, gets
    // the plain count. Exactly one of the two is on.
    const bool isGaugeShown = showGauge && row->Order < LAST_ORDER;
    GaugeObj->SetActive(isGaugeShown);
    CountText->GetNode().SetActive(!isGaugeShown);
    if (isGaugeShown) {
        const int needed = FoodRules::GetFoodMaterialCount(foodId);
        // The cast keeps the fraction that integer division would lose: 3 of 4 fills 0.75, and 10
        // of 4 is held at 1 while the text still gets 10. A need of 0 gives an empty gauge and no
        // division.
        GaugeImage->SetFillAmount(
            needed > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(needed), 0.0f, 1.0f)
                       : 0.0f);
        GaugeText->SetText(CountGauge::Pair(count, needed));
    } else {
        CountText->SetText(Localization::Dev("{0}", isOwned ? count : 0));
    }
}

void UIFoodSlot::ShowFx() {
    if (const FoodInfoData* row = TableManager::FoodInfoTable().GetValue(Id)) {
        CommonUI::FlashRectangeFx(CommonUI::GetGradeColor(row->Grade), GetNode(), cookFlash);
    }
}

void UIFoodSlot::OnSlotClick() {
    // Runs a copy, because the handler may redraw this card and replace onSlotClick while it is
    // still running.
    if (const OnClick handler = onSlotClick) {
        handler(*this);
    }
}

}  // namespace ember

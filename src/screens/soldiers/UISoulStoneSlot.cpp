/*
 * Fills a soul stone's card and reports taps on it. SetUI shows the gauge; SetNormalCountText
 * swaps it for a plain number and so has to be called after SetUI, which brings the gauge back.
 */
#include "screens/soldiers/UISoulStoneSlot.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SoldierRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/GradeColors.h"

namespace ember {

REGISTER_COMPONENT(UISoulStoneSlot);

void UISoulStoneSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("IconImage", IconImage);
    b("CountText", CountText);
    b("GaugeObj", GaugeObj);
    b("GaugeCountImage", GaugeCountImage);
    b("GaugeCountText", GaugeCountText);
    b.Handler("OnClick", &UISoulStoneSlot::OnClick);
}

void UISoulStoneSlot::SetUI(int64_t soulStoneId, int count, ClickAction click, int index) {
    // These are stored before the row check, so a tap still carries the right id, count and index
    // when the stone has no row.
    Id = soulStoneId;
    Count = count;
    onClick = std::move(click);
    Index = index;
    const SoulStoneInfoData* row = TableManager::SoulStoneInfoTable().GetValue(soulStoneId);
    if (!row) {
        return;
    }
    constexpr int NEEDED = GameVariables::ComposeSoulStoneMaterialCount;
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_SOLDIER, row->ResName);
    CommonUI::SetGradeColor(GradeImage, row->Grade);
    GaugeObj->SetActive(true);
    CountText->GetNode().SetActive(false);
    // The cast avoids integer division and the minimum caps the bar: with 5 needed, 3 copies fill
    // 0.6 and 7 fill 1.0, while the text still receives 7.
    GaugeCountImage->SetFillAmount(std::min(static_cast<float>(count) / NEEDED, 1.0f));
    GaugeCountText->SetText(CountGauge::Pair(count, NEEDED));
    // Being held is asked of the player's state and not derived from the count passed in.
    const bool isHeld = UserInfoManager::Instance().Soldiers().HasSoulStone(soulStoneId);
    IconImage->SetColor(isHeld ? CommonUI::GetGradeColor(row->Grade) : Color::Black());
}

// Changes the display only; the Count field keeps the value from SetUI.
void UISoulStoneSlot::SetNormalCountText(int count) {
    GaugeObj->SetActive(false);
    CountText->GetNode().SetActive(true);
    CommonUI::SetCostText(CountText, count);
}

void UISoulStoneSlot::OnClick() {
    if (const ClickAction action = onClick) {
        action(*this);
    }
}

}  // namespace ember

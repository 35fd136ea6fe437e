#include "screens/collection/UICollectionEntrySlot.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/widgets/CountGauge.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

constexpr TextId ENTRY_TITLE_TEXT{10141};
constexpr float FULL_BAR = 1.0f;
constexpr const char* LEVEL_UP_EFFECT = "UI_Fx_Universal";

}  // namespace

void UICollectionEntrySlot::Bind(Bindings& b) {
    b("ExpImage", ExpImage);
    b("ExpText", ExpText);
    b("GradeImage", GradeImage);
    b("NameText", NameText);
    b("StatText", StatText);
    b("RewardImage", RewardImage);
    b("RewardValueText", RewardValueText);
    b("RewardBtn", RewardBtn);
    b("CoverObj", CoverObj);
}

void UICollectionEntrySlot::ShowFx() {
    CommonUI::FlashRectangeFx(LEVEL_UP_EFFECT, CommonUI::GetGradeColor(shownGrade, 1), GetNode(), flash);
}

// A card that a list fills for another entry leaves the flash of its last behind; a redraw of the same entry
// lets it run.
void UICollectionEntrySlot::ShowEntry(const Ref<Image>& icon, const Entry& entry) {
    if (entry.id != shownId) {
        CommonUI::DropFlashFx(GetNode(), flash);
    }
    shownId = entry.id;
    shownGrade = entry.grade;
    ResourceManager::SetSprite(icon, entry.atlas, entry.sprite);
    CommonUI::SetCustomColor(icon, entry.collected ? CustomColorType::WHITE : CustomColorType::BLACK);
    CoverObj->SetActive(!entry.collected);
    CommonUI::SetGradeColor(GradeImage, entry.grade);

    NameText->SetText(Localization::Dev(ENTRY_TITLE_TEXT, entry.level, entry.name, entry.exp, entry.needed));
    CommonUI::SetStatValueText(StatText, entry.stat.Type, entry.stat.Value);

    ExpText->SetText(CountGauge::Pair(entry.exp, entry.needed));
    const float share = static_cast<float>(entry.exp) / static_cast<float>(entry.needed);
    // The bar stays inside its card however much experience waits beyond the level: the count and the lit
    // button already say that a level-up waits.
    const float fill = std::min(share, FULL_BAR);
    const Vector3 scale = ExpImage->GetNode().LocalScale();
    ExpImage->GetNode().SetLocalScale({fill, scale.y, scale.z});

    CommonUI::SetCostImage(RewardImage, entry.rewardId);
    const Decimal reward = entry.reward == 0 ? Decimal(entry.tableRewardCount) : entry.reward;
    RewardValueText->SetText("+" + CommonUI::GetCostText(reward.ToDouble()));
    RewardBtn->DoClick(entry.canLevelUp);
}

}  // namespace ember

#include "screens/dolls/UIDollViewBossDollSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

namespace {

constexpr TextId ALREADY_OWNED_TEXT{10618};
constexpr TextId ACQUIRED_TEXT{10717};
constexpr float OWNED_ICON_ALPHA = 0.48f;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIDollViewBossDollSlot);

void UIDollViewBossDollSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("AcquireBtn", AcquireBtn);
    b("AcquireReddot", AcquireReddot);
    b("InfoBtn", InfoBtn);
    b("InfoReddot", InfoReddot);
    b.Handler("OnAcquireBtnClick", &UIDollViewBossDollSlot::OnAcquireBtnClick);
    b.Handler("OnInfoBtnClick", &UIDollViewBossDollSlot::OnInfoBtnClick);
}

void UIDollViewBossDollSlot::SetUI(BossDollType type, OnInfoBtnClickHandler onInfo) {
    const auto* rows = TableManager::CachedBossDollInfoTable().GetValue(type);
    if (!rows || rows->empty()) {
        return;
    }
    CurType = type;
    onInfoBtnClick = std::move(onInfo);
    BossDollRules& dolls = User().BossDolls();

    if (const UserBossDollData* doll = dolls.GetBossDollData(type)) {
        const BossDollInfoData* row = TableManager::BossDollInfoTable().TryGetValue(doll->DollId);
        if (!row) {
            return;
        }
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, row->IconResName);
        IconImage->SetColor(CommonUI::SetAlpha(Color::White(), OWNED_ICON_ALPHA));
        NameText->SetText(Localization::Dev("Lv.{0}\n{1}", doll->Level, Localization::Dev(row->Name)));
        AcquireBtn->GetNode().SetActive(false);
        InfoBtn->GetNode().SetActive(true);
        InfoReddot->Show(dolls.GetRemainBossDollStat(type) > 0 || dolls.CanLevelUpBossDoll(type) ||
                         dolls.CanEvolveBossDoll(type));
        return;
    }

    const BossDollInfoData& first = *rows->front();
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, first.IconResName);
    IconImage->SetColor(Color::Black());
    NameText->SetText(Localization::Dev(first.Name));
    AcquireBtn->GetNode().SetActive(true);
    InfoBtn->GetNode().SetActive(false);
    const bool canAdd = dolls.CanAddBossDoll(type);
    AcquireBtn->DoClick(canAdd);
    AcquireReddot->Show(canAdd);
    const int64_t heart = BossDollRules::GetBossDollLevelUpMaterialId(type);
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(heart)) {
        ResourceManager::SetSprite(CostImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
    CommonUI::SetCostText(CostText, dolls.GetBossDollLevelUpCost(type));
}

void UIDollViewBossDollSlot::OnAcquireBtnClick() {
    BossDollRules& dolls = User().BossDolls();
    const int64_t heart = BossDollRules::GetBossDollLevelUpMaterialId(CurType);
    const int cost = dolls.GetBossDollLevelUpCost(CurType);
    if (dolls.HasBossDoll(CurType)) {
        UINoticeManager::ShowDefaultNotice(ALREADY_OWNED_TEXT);
        return;
    }
    if (!dolls.CanAddBossDoll(CurType)) {
        CommonUI::ShowLackOfResourceNotice(heart);
        return;
    }
    const std::optional<int64_t> id = dolls.AddBossDoll(CurType);
    if (!id) {
        return;
    }
    User().Items().UseItem(heart, cost, LogSourceType::boss_doll);
    if (const BossDollInfoData* row = TableManager::BossDollInfoTable().TryGetValue(*id)) {
        User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
        UINoticeManager::ShowBossDollNotice(*id,
                                            Localization::Dev(ACQUIRED_TEXT, Localization::Dev(row->Name)));
        SetUI(CurType, onInfoBtnClick);
    }
}

void UIDollViewBossDollSlot::OnInfoBtnClick() {
    if (const OnInfoBtnClickHandler handler = onInfoBtnClick) {
        handler(*this);
    }
}

}  // namespace ember

#include "screens/runes/collection/UIRuneCollectionPanelSlot.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/runes/RuneCollectionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "tables/TableManager.h"
#include "tables/rows/RuneRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/ports/IconNotices.h"

namespace ember {
namespace {

constexpr TextId ENTRY_TITLE_TEXT{10141};
constexpr TextId LEVELLED_UP_TEXT{9488};
constexpr TextId NOT_COLLECTED_TEXT{10091};
constexpr TextId NOT_ENOUGH_POINTS_TEXT{9607};
constexpr TextId LEVEL_UP_REFUSED_TEXT{9576};
constexpr const char* LEVEL_UP_EFFECT = "UI_Fx_Universal";

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIRuneCollectionPanelSlot);

void UIRuneCollectionPanelSlot::Bind(Bindings& b) {
    b("RuneImage", RuneImage);
    b("ExpImage", ExpImage);
    b("ExpText", ExpText);
    b("GradeImage", GradeImage);
    b("NameText", NameText);
    b("StatText", StatText);
    b("RewardImage", RewardImage);
    b("RewardValueText", RewardValueText);
    b("RewardBtn", RewardBtn);
    b("CoverObj", CoverObj);
    b.Handler("OnRewardBtnClick", &UIRuneCollectionPanelSlot::OnRewardBtnClick);
}

void UIRuneCollectionPanelSlot::SetUI(int64_t newRuneId, std::function<void()> newOnLevelUp) {
    runeId = newRuneId;
    onLevelUp = std::move(newOnLevelUp);
    const RuneInfoData* rune = TableManager::RuneInfoTable().GetValue(runeId);
    const RuneCollectionInfoData* row = TableManager::RuneCollectionInfoTable().GetValue(runeId);
    if (!rune || !row) {
        return;
    }

    const RuneCollectionRules& collection = Player().RuneCollection();
    const bool collected = collection.HasRuneCollection(runeId);
    const int level = collection.GetUserRuneCollectionLevel(runeId);
    const int exp = collection.GetUserRuneCollectionExp(runeId);
    const int needed = RuneCollectionRules::GetUserRuneCollectionMaxExp(level);

    ResourceManager::SetSprite(RuneImage, ResourceType::ATLAS_PUBLIC, rune->ResName);
    CommonUI::SetCustomColor(RuneImage, collected ? CustomColorType::WHITE : CustomColorType::BLACK);
    CoverObj->SetActive(!collected);
    CommonUI::SetGradeColor(GradeImage, rune->Grade);

    NameText->SetText(Localization::Dev(ENTRY_TITLE_TEXT, level, CommonUI::GetRuneName(runeId), exp, needed));
    const StatData stat = RuneCollectionRules::GetRuneCollectionStatData(runeId, level);
    CommonUI::SetStatValueText(StatText, stat.Type, stat.Value);

    ExpText->SetText(Format("{0}/{1}", exp, needed));
    // Points beyond a level fill the bar and no more, so that it stays inside its card.
    const float fill = std::min(static_cast<float>(exp) / static_cast<float>(needed), 1.0f);
    const Vector3 scale = ExpImage->GetNode().LocalScale();
    ExpImage->GetNode().SetLocalScale({fill, scale.y, scale.z});

    CommonUI::SetCostImage(RewardImage, row->RewardId);
    Decimal reward = collection.GetTotalRuneCollectionRewardValue(runeId);
    if (reward == 0) {
        reward = Decimal(row->RewardCount);
    }
    RewardValueText->SetText("+" + CommonUI::GetCostText(reward.ToDouble()));
    RewardBtn->DoClick(collection.CanLevelUpRuneCollectionLevel(runeId));
}

void UIRuneCollectionPanelSlot::OnRewardBtnClick() {
    if (Player().Contents().IsLockedContents(ContentsLockType::RUNE_PANEL, /*showNotice=*/true)) {
        return;
    }
    RuneCollectionRules& collection = Player().RuneCollection();
    if (!collection.HasRuneCollection(runeId)) {
        UINoticeManager::ShowDefaultNotice(NOT_COLLECTED_TEXT);
        return;
    }
    const int level = collection.GetUserRuneCollectionLevel(runeId);
    if (collection.GetUserRuneCollectionExp(runeId) <
        RuneCollectionRules::GetUserRuneCollectionMaxExp(level)) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_POINTS_TEXT);
        return;
    }
    int64_t rewardId = 0;
    Decimal rewardValue;
    if (!collection.LevelUpRuneCollectionLevel(runeId, rewardId, rewardValue)) {
        UINoticeManager::ShowDefaultNotice(LEVEL_UP_REFUSED_TEXT);
        return;
    }

    if (Node* effect = ResourceManager::Instance().AddFx(ResourceType::FX_UI, LEVEL_UP_EFFECT, &GetNode())) {
        if (const RuneInfoData* rune = TableManager::RuneInfoTable().GetValue(runeId)) {
            if (Image* image = effect->GetComponent<Image>()) {
                image->SetColor(CommonUI::GetGradeColor(rune->Grade));
            }
        }
    }
    IconNotices::ShowItemNotice(rewardId, rewardValue, Localization::Dev(LEVELLED_UP_TEXT));
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    if (const std::function<void()> callback = onLevelUp) {
        callback();
    }
}

}  // namespace ember

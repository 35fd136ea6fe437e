/*
 * Draws one aide's page, with its artifact slots, level, synergy, abilities and level-up cost, and
 * holds the AideViews helpers that the aide list shares with it. SelectedAideId and
 * SelectedSlotIndex are the page's state: SetUI and the taps change them, and RefreshAideUI
 * redraws from them and the aide rules. Popups opened from the page call RefreshAfterPopup when
 * they close, so changes made there show up at once.
 */
#include "screens/aides/UIAidePanelAidePage.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/aides/AideRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/aides/UIArtifactInfoPopup.h"
#include "screens/aides/UIArtifactListPopup.h"
#include "screens/aides/UIArtifactSlots.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId LEVEL_AND_NAME_TEXT{10141};
constexpr TextId LEVELLED_UP_TEXT{10143};
constexpr TextId SYNERGY_TEXT{9631};
constexpr TextId SLOT_LOCKED_TEXT{10257};
constexpr TextId EQUIP_CHANGED_TEXT{10086};
constexpr TextId FIRST_AIDE_TEXT{10358};
constexpr TextId LAST_AIDE_TEXT{9752};
constexpr TextId NOT_OPEN_TEXT{9660};
const Color SYNERGY_OFF_IMAGE{0.5f, 0.5f, 0.5f, 1};
// Each channel is 200 / 255, about 0.78. The float divisor matters, as 200 / 255 in whole numbers
// is 0.
const Color SYNERGY_OFF_TEXT{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

AideRules& Aides() {
    return User().Aides();
}

// Doubles as the highest aide id: the page steps to its neighbours by id plus or minus one and
// takes ids to run from 1 to this count. It is cast to the ids' type so that the comparisons stay
// signed.
int64_t AideCount() {
    return static_cast<int64_t>(TableManager::AideInfoTable().Count());
}

}  // namespace

namespace AideViews {

void ShowAideIconAndName(Image& icon, Text& name, const AideInfoData& aide) {
    ResourceManager::SetSprite(&icon, ResourceType::ATLAS_AIDE, aide.ResName);
    // Level 0 shows the bare name; from level 1 the level is put in with it.
    const int level = Aides().GetAideLevel(aide.Id);
    name.SetText(level > 0 ? Localization::Dev(LEVEL_AND_NAME_TEXT, level, Localization::Dev(aide.Name))
                           : Localization::Dev(aide.Name));
}

// Fills each widget, whatever the number of slots the aide has. With five widgets and three
// entries, the widgets at 3 and 4 are drawn locked and without an artifact.
void FillArtifactSlots(const std::vector<Ref<UIArtifactSlotTypeA>>& slots, int64_t aideId,
                       const UIArtifactSlotTypeA::ClickAction& click) {
    const std::vector<EquippedArtifactData> equipped = Aides().GetEquippedArtifactList(aideId);
    for (size_t i = 0; i < slots.size(); ++i) {
        const int index = static_cast<int>(i);
        if (i < equipped.size()) {
            slots[i]->SetUI(equipped[i].ArtifactId, equipped[i].SlotIndex, equipped[i].IsLocked, click);
        } else {
            slots[i]->SetUI(0, index, /*isLocked=*/true, click);
        }
    }
}

// Chooses what a tap on a slot opens. A slot locked at the aide's level gives a notice and no
// popup, so afterClose doesn't run. An id below 1 means the slot is empty and opens the list to
// pick from; any other id opens that artifact's details.
void OpenArtifactPopup(int64_t aideId, int slotIndex, int64_t artifactId, std::function<void()> afterClose) {
    if (AideRules::IsArtifactSlotLocked(Aides().GetAideLevel(aideId), slotIndex)) {
        UINoticeManager::ShowDefaultNotice(SLOT_LOCKED_TEXT);
        return;
    }
    if (artifactId < 1) {
        if (const Ref<UIArtifactListPopup> list =
                PushPanel<UIArtifactListPopup>({}, {.onClose = afterClose})) {
            list->SetUI(aideId, slotIndex);
        }
        return;
    }
    if (const Ref<UIArtifactInfoPopup> info = PushPanel<UIArtifactInfoPopup>({}, {.onClose = afterClose})) {
        info->SetEquipUI(aideId, slotIndex, artifactId,
                         [] { UINoticeManager::ShowDefaultNotice(EQUIP_CHANGED_TEXT); });
    }
}

}  // namespace AideViews

REGISTER_COMPONENT(UIAidePanelAbilitySlot);

void UIAidePanelAbilitySlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("StatText", StatText);
    b("CoverObj", CoverObj);
}

void UIAidePanelAbilitySlot::SetUI(int index, StatType statType, double statValue, bool isActivated) {
    // Grades for the colours start at 1 while the index starts at 0, so the first ability gets
    // grade 1.
    CommonUI::SetGradeColor(GradeImage, index + 1);
    CommonUI::SetStatValueText(StatText, statType, statValue);
    CoverObj->SetActive(!isActivated);
}

REGISTER_COMPONENT(UIAidePanelAidePage);

void UIAidePanelAidePage::Bind(Bindings& b) {
    b("ArtifactSlotList", ArtifactSlotList);
    b("LevelProgressObjList", LevelProgressObjList);
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("ArtifactSynergeImage", ArtifactSynergeImage);
    b("ArtifactSynergeDesc", ArtifactSynergeDesc);
    b("AbilitySlotList", AbilitySlotList);
    b("LevelUpBtn", LevelUpBtn);
    b("DescViewCoverObj", DescViewCoverObj);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b("LevelUpCostImage", LevelUpCostImage);
    b("LevelUpCostText", LevelUpCostText);
    b.Handler("OnLevelUpAideBtnClick", &UIAidePanelAidePage::OnLevelUpAideBtnClick);
    b.Handler("OnLeftBtnClick", &UIAidePanelAidePage::OnLeftBtnClick);
    b.Handler("OnRightBtnClick", &UIAidePanelAidePage::OnRightBtnClick);
}

// Moves the page to an aide. The fields are set first because RefreshAideUI reads them, and the
// popup comes last because it takes its artifact id from a slot that the refresh has just filled.
// An index outside the slots opens no popup.
void UIAidePanelAidePage::SetUI(int64_t aideId, int selectedSlotIndex, bool openPopup) {
    SelectedAideId = aideId;
    SelectedSlotIndex = selectedSlotIndex;
    RefreshAideUI();
    RefreshSlotBlankFx();
    if (openPopup && selectedSlotIndex >= 0 &&
        static_cast<size_t>(selectedSlotIndex) < ArtifactSlotList.size()) {
        ShowArtifactPopup(ArtifactSlotList[static_cast<size_t>(selectedSlotIndex)]->ArtifactId);
    }
}

// Redraws from the current state without touching the slots' blank effect. A failed lookup ends
// the method, so whatever is drawn below it keeps its last look; mind this when moving a block.
void UIAidePanelAidePage::RefreshAideUI() {
    AideViews::FillArtifactSlots(ArtifactSlotList, SelectedAideId,
                                 Callback(this, &UIAidePanelAidePage::OnArtifactSlotClick));
    const int level = Aides().GetAideLevel(SelectedAideId);
    for (size_t i = 0; i < LevelProgressObjList.size(); ++i) {
        // At level 3 the marks at 0, 1 and 2 are on and the rest off.
        LevelProgressObjList[i]->SetActive(static_cast<int>(i) < level);
    }
    const AideInfoData* aide = TableManager::AideInfoTable().GetValue(SelectedAideId);
    if (!aide) {
        return;
    }
    AideViews::ShowAideIconAndName(*IconImage, *NameText, *aide);

    const auto* group = TableManager::CachedArtifactInfoTable().GetValue(aide->ArtifactGroupNo);
    // The group is tested for being empty as well, since front() needs at least one element. The
    // first artifact lends its picture and name to the whole group.
    if (!group || group->empty()) {
        return;
    }
    const ArtifactInfoData& first = *group->front();
    ResourceManager::SetSprite(ArtifactSynergeImage, ResourceType::ATLAS_AIDE, first.ResName);
    ArtifactSynergeDesc->SetText(
        Localization::Dev(SYNERGY_TEXT, Localization::Dev(first.Name),
                          CommonUI::GetStatValueTextDescriptive(aide->ArtifactSynergeStatType,
                                                                aide->ArtifactSynergeStatValue)));
    // Both branches set both colours, because the same widgets serve one aide after another.
    if (Aides().IsArtifactSynergeActivated(SelectedAideId)) {
        ArtifactSynergeImage->SetColor(Color::White());
        CommonUI::SetCustomColor(ArtifactSynergeDesc, CustomColorType::GOLDEN);
    } else {
        ArtifactSynergeImage->SetColor(SYNERGY_OFF_IMAGE);
        ArtifactSynergeDesc->SetColor(SYNERGY_OFF_TEXT);
    }

    const std::vector<StatData> abilities = AideRules::GetAideAbilityStatList(SelectedAideId);
    // Runs over the widgets, not the abilities, so that widgets left over from an aide with more
    // abilities are hidden.
    for (size_t i = 0; i < AbilitySlotList.size(); ++i) {
        const bool isShown = i < abilities.size();
        AbilitySlotList[i]->GetNode().SetActive(isShown);
        if (isShown) {
            const int index = static_cast<int>(i);
            AbilitySlotList[i]->SetUI(index, abilities[i].Type, abilities[i].Value,
                                      Aides().IsActivatedAideAbilityStat(SelectedAideId, index));
        }
    }
    // Only the answer is used here; OnLevelUpAideBtnClick is where the reason for a refusal is
    // shown.
    LevelUpAideErrorType error{};
    LevelUpBtn->DoClick(Aides().CanLevelUpAide(SelectedAideId, error));
    DescViewCoverObj->SetActive(level < 1);

    if (!TableManager::ItemInfoTable().GetValue(GameVariables::LevelUpAideCostId)) {
        return;
    }
    CommonUI::SetCostImage(LevelUpCostImage, GameVariables::LevelUpAideCostId);
    CommonUI::SetCostText(LevelUpCostText, Aides().GetLevelUpAideCost(SelectedAideId));
    // These conditions mirror the tests in OnLeftBtnClick and OnRightBtnClick and must change
    // together with them. With 10 aides, aide 1 has no left neighbour and aide 10 no right one.
    LeftBtn->DoClick(SelectedAideId >= 2 && Aides().IsOpenedAide(SelectedAideId - 1));
    RightBtn->DoClick(SelectedAideId < AideCount() && Aides().IsOpenedAide(SelectedAideId + 1));
}

// Kept apart from RefreshAideUI so that a plain redraw or a tap on a slot doesn't restart the
// effect; it is reset on a change of aide, after a level-up and when a popup closes.
void UIAidePanelAidePage::RefreshSlotBlankFx() {
    for (const Ref<UIArtifactSlotTypeA>& slot : ArtifactSlotList) {
        slot->ResetBlankFx();
    }
}

void UIAidePanelAidePage::RefreshAfterPopup() {
    RefreshAideUI();
    RefreshSlotBlankFx();
}

void UIAidePanelAidePage::OnLevelUpAideBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::AIDE_BTN, /*showNotice=*/true)) {
        return;
    }
    // The cost is read before the level rises, since afterwards the same call could give the price
    // of the next level.
    const Decimal cost = Aides().GetLevelUpAideCost(SelectedAideId);
    LevelUpAideErrorType error{};
    if (!Aides().LevelUpAide(SelectedAideId, error)) {
        Aides().ShowLevelUpAideErrorNotice(error);
        return;
    }
    // Reached only when the level-up succeeded, so a refused one spends nothing here. The notice
    // below reads the level again and so names the new one.
    User().Items().UseItem(GameVariables::LevelUpAideCostId, cost, LogSourceType::aide);
    UINoticeManager::ShowDefaultNotice(Localization::Dev(
        LEVELLED_UP_TEXT, CommonUI::Highlighted(std::to_string(Aides().GetAideLevel(SelectedAideId)))));
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    RefreshAfterPopup();
}

void UIAidePanelAidePage::OnArtifactSlotClick(UIArtifactSlotTypeA& slot) {
    if (User().Contents().IsLockedContents(ContentsLockType::AIDE_BTN, /*showNotice=*/true)) {
        return;
    }
    // The slot is remembered first because ShowArtifactPopup opens the popup for
    // SelectedSlotIndex. The artifact id is copied out before RefreshAideUI refills the slot
    // widgets.
    SelectedSlotIndex = slot.SlotIndex;
    const int64_t artifactId = slot.ArtifactId;
    RefreshAideUI();
    ShowArtifactPopup(artifactId);
}

void UIAidePanelAidePage::ShowArtifactPopup(int64_t artifactId) {
    AideViews::OpenArtifactPopup(SelectedAideId, SelectedSlotIndex, artifactId,
                                 Callback(this, &UIAidePanelAidePage::RefreshAfterPopup));
}

void UIAidePanelAidePage::OnLeftBtnClick() {
    // The end of the row is tested first, so the rules are never asked about aide 0. A neighbour
    // that isn't open gives a notice and the page stays; otherwise SetUI moves there with slot 0
    // and no popup.
    if (SelectedAideId <= 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_AIDE_TEXT);
    } else if (!Aides().IsOpenedAide(SelectedAideId - 1)) {
        UINoticeManager::ShowDefaultNotice(NOT_OPEN_TEXT);
    } else {
        SetUI(SelectedAideId - 1, 0, false);
    }
}

void UIAidePanelAidePage::OnRightBtnClick() {
    // With 10 aides, 10 + 1 > 10 stops at the last one, before the rules are asked about an aide
    // past the end.
    if (SelectedAideId + 1 > AideCount()) {
        UINoticeManager::ShowDefaultNotice(LAST_AIDE_TEXT);
    } else if (!Aides().IsOpenedAide(SelectedAideId + 1)) {
        UINoticeManager::ShowDefaultNotice(NOT_OPEN_TEXT);
    } else {
        SetUI(SelectedAideId + 1, 0, false);
    }
}

}  // namespace ember

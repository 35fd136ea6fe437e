/*
 * Lets the player change the look of a boss doll in two steps within one panel: a list of dolls,
 * then a page with the chosen doll's looks and a large preview. Taps on a doll or a look and the
 * back button lead to RefreshUI, which draws the page from curSelectedBossDollType and summonedId.
 * Rows and icons keep a callback and pass themselves to it when tapped, so the popup reads CurType
 * or Id from them. Until the confirm button hands summonedId to the ability rules, it is only a
 * preview.
 */
#include "screens/boss_dolls/UIChangeBossDollAppearancePopup.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/scene/Nodes.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/DollRecords.h"
#include "player/rules/boss_dolls/BossDollAbilityRules.h"
#include "player/rules/boss_dolls/BossDollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "screens/boss_dolls/BossDollAppearanceScreens.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tweens/TweenBase.h"

namespace ember {

namespace {

constexpr TextId DOLL_TITLE_TEXT{10141};
constexpr TextId NOT_OWNED_TEXT{10484};
constexpr TextId LOOK_CHOSEN_TEXT{10041};
constexpr const char* SELECT_FX = "UI_Fx_Universal_Loop2";
/// The basic pieces that a row shows, in the order of its slots.
constexpr ItemType SHOWN_PIECES[] = {ItemType::WEAPON, ItemType::HELMET, ItemType::ARMOR};
/// This look stands taller than the others, and is lowered further to fit.
constexpr int64_t TALL_LOOK_ID = 4010;
constexpr Vector3 TALL_LOOK_OFFSET{0, -0.75f, 0};
constexpr Vector3 LOOK_OFFSET{0, -0.3f, 0};
constexpr float LOOK_ORTH_SIZE = 1;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

// The result is null for a type that the cached table does not hold, so callers check it before
// use.
const std::vector<const BossDollInfoData*>* LooksOf(BossDollType type) {
    return TableManager::CachedBossDollInfoTable().GetValue(type);
}

}  // namespace

// A boss doll's row

REGISTER_COMPONENT(UIChangeBossDollAppearancePopupSlot);

void UIChangeBossDollAppearancePopupSlot::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("NameText", NameText);
    b("SlotList", SlotList);
    b("InfoBtn", InfoBtn);
    b.Handler("OnInfoBtnClick", &UIChangeBossDollAppearancePopupSlot::OnInfoBtnClick);
}

// Draws one of two states. A doll not yet owned shows its first look in black, by name alone and
// with empty pieces; an owned one shows its current look with level and worn pieces. A type
// without looks returns before CurType and the callback change, so the row stays as it was.
void UIChangeBossDollAppearancePopupSlot::SetUI(BossDollType type, OnSelect onSelect) {
    const std::vector<const BossDollInfoData*>* looks = LooksOf(type);
    if (!looks || looks->empty()) {
        return;
    }
    CurType = type;
    onSelectBtnClick = std::move(onSelect);

    const BossDollRules& dolls = Player().BossDolls();
    if (!dolls.HasBossDoll(type)) {
        const BossDollInfoData& first = *looks->front();
        ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, first.IconResName);
        CommonUI::SetCustomColor(IconImage, CustomColorType::BLACK);
        NameText->SetText(Localization::Dev(first.Name));
        for (const ItemType piece : SHOWN_PIECES) {
            SetEquipmentSlot(piece, nullptr);
        }
        InfoBtn->DoClick(false);
        return;
    }

    const UserBossDollData& record = *dolls.GetBossDollData(type);
    const BossDollInfoData* look =
        TableManager::BossDollInfoTable().TryGetValue(dolls.GetBossDollShownLookId(type));
    if (!look) {
        return;
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, look->IconResName);
    // The same row may have been tinted black earlier for a doll that was not owned, so white has
    // to be set explicitly.
    CommonUI::SetCustomColor(IconImage, CustomColorType::WHITE);
    NameText->SetText(
        Localization::Dev(DOLL_TITLE_TEXT, dolls.GetBossDollLevel(type), Localization::Dev(look->Name)));
    for (const ItemType piece : SHOWN_PIECES) {
        const int64_t* dbKey = record.EquippedItemMap.Find(piece);
        // A missing entry and a stored key below 1 both mean that nothing is worn; a null
        // equipment then gives the default slot.
        const bool isWorn = dbKey && *dbKey >= 1;
        SetEquipmentSlot(piece, isWorn ? Player().Equipment().GetEquipment(*dbKey) : nullptr);
    }
    InfoBtn->DoClick(true);
}

// The place of a piece in SHOWN_PIECES is also its place in SlotList: WEAPON 0, HELMET 1, ARMOR 2.
// The bound slots must therefore keep that order. A piece outside the array is skipped, and so is
// one without a slot: with two slots bound, ARMOR gives 2 >= 2 and returns.
void UIChangeBossDollAppearancePopupSlot::SetEquipmentSlot(ItemType type,
                                                           const UserEquipmentInfo* equipment) {
    const auto found = std::ranges::find(SHOWN_PIECES, type);
    const auto index = static_cast<size_t>(found - std::begin(SHOWN_PIECES));
    if (found == std::end(SHOWN_PIECES) || index >= SlotList.size()) {
        return;
    }
    UIEquipmentSlot& slot = *SlotList[index];
    if (!equipment) {
        slot.SetDefaultUI(type, nullptr);
        return;
    }
    slot.SetUI(equipment->DBKey, equipment->ItemId, equipment->Upgrade, /*isEquipped=*/true, nullptr, nullptr,
               0);
}

void UIChangeBossDollAppearancePopupSlot::OnInfoBtnClick() {
    // Calling a local copy keeps the handler alive even if the row is given a new one during the
    // call. An empty handler makes the tap do nothing.
    if (const OnSelect handler = onSelectBtnClick) {
        handler(*this);
    }
}

// A look

REGISTER_COMPONENT(UIChangeBossDollAppearancePopupDollIcon);

void UIChangeBossDollAppearancePopupDollIcon::Bind(Bindings& b) {
    b("CharacterImage", CharacterImage);
    b("CoverObj", CoverObj);
    b.Handler("OnSlotClick", &UIChangeBossDollAppearancePopupDollIcon::OnSlotClick);
}

// Sets the picture but not its tint, so SetCoverObj has to follow for the icon to show whether the
// look is locked.
void UIChangeBossDollAppearancePopupDollIcon::SetUI(int64_t id, OnClick handler) {
    Id = id;
    onClick = std::move(handler);
    if (const BossDollInfoData* look = TableManager::BossDollInfoTable().TryGetValue(id)) {
        ResourceManager::SetSprite(CharacterImage, ResourceType::ATLAS_PUBLIC, look->IconResName);
    }
}

void UIChangeBossDollAppearancePopupDollIcon::SetCoverObj(bool isCovered) {
    CoverObj->SetActive(isCovered);
    CommonUI::SetCustomColor(CharacterImage, isCovered ? CustomColorType::BLACK : CustomColorType::WHITE);
}

void UIChangeBossDollAppearancePopupDollIcon::OnSlotClick() {
    // The copy matters here: the popup's handler refreshes the list, which can call SetUI on this
    // very icon and replace onClick while it is still running.
    if (const OnClick handler = onClick) {
        handler(*this);
    }
}

// The popup

REGISTER_COMPONENT(UIChangeBossDollAppearancePopup);

void UIChangeBossDollAppearancePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SelectPage", SelectPage);
    b("ConfirmPage", ConfirmPage);
    b("SlotListView", SlotListView);
    b("NameText", NameText);
    b("CharacterImage", CharacterImage);
    b("DollListView", DollListView);
    b("ConfirmBtn", ConfirmBtn);
    b("TweenList", TweenList);
    b.Handler("OnConfirmBtnClick", &UIChangeBossDollAppearancePopup::OnConfirmBtnClick);
}

// The lists get their callbacks once, here. Every later Refresh reads bossDollTypes or
// sortedDollIdList through them, so that data must be ready before Refresh is called.
void UIChangeBossDollAppearancePopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UIChangeBossDollAppearancePopupSlot>(this,
                                                            &UIChangeBossDollAppearancePopup::OnUpdateItem,
                                                            &UIChangeBossDollAppearancePopup::OnGetItemCount);
    DollListView->Init<UIChangeBossDollAppearancePopupDollIcon>(
        this, &UIChangeBossDollAppearancePopup::OnUpdateDollIcon,
        &UIChangeBossDollAppearancePopup::OnGetDollCount);
}

void UIChangeBossDollAppearancePopup::SetUI() {
    RefreshUI(TabType::SELECT, true);
}

// On the looks page, `reset` drops the previewed look for the one in use; the doll page ignores
// it. After a tap on look 4010, summonedId is 4010 and a call with false keeps it. Going back sets
// it to 0, so the next doll opens on its own current look.
void UIChangeBossDollAppearancePopup::RefreshUI(TabType tabType, bool reset) {
    curTabType = tabType;
    if (tabType == TabType::SELECT) {
        summonedId = 0;
        SelectPage->SetActive(true);
        ConfirmPage->SetActive(false);
        SlotListView->Refresh(true);
        return;
    }

    SelectPage->SetActive(false);
    ConfirmPage->SetActive(true);
    // The mark of the previous draw is hidden first, because OnUpdateDollIcon adds a new one to
    // the icon that matches summonedId.
    Common::SetActive(selectFxObj, false);
    const UserBossDollData* record = Player().BossDolls().GetBossDollData(curSelectedBossDollType);
    if (!record) {
        return;
    }
    if (summonedId == 0 || reset) {
        summonedId = Player().BossDolls().GetBossDollShownLookId(curSelectedBossDollType);
    }
    const BossDollInfoData* look = TableManager::BossDollInfoTable().TryGetValue(summonedId);
    if (!look) {
        return;
    }
    // The level named by the look is enough: with Evolve 3, level 3 unlocks it and level 2 does
    // not. OnUpdateDollIcon tests the exact opposite for the cover, so the two must change
    // together.
    const bool isUnlocked =
        Player().BossDolls().GetBossDollEvolveLevel(curSelectedBossDollType) >= look->Evolve;
    ShowLook(summonedId, isUnlocked);
    NameText->SetText(Localization::Dev(look->Name));

    sortedDollIdList.clear();
    const std::vector<const BossDollInfoData*>* looks = LooksOf(curSelectedBossDollType);
    if (!looks) {
        return;
    }
    for (const BossDollInfoData* row : *looks) {
        sortedDollIdList.push_back(row->Id);
    }
    // Icons are found by their index in this list, so it has to be filled and sorted before the
    // refresh below. Ascending ids keep the order the same whichever look is previewed.
    std::ranges::sort(sortedDollIdList);
    Common::SetActive(selectFxObj, false);
    DollListView->Refresh(true);
    ConfirmBtn->DoClick(isUnlocked);
}

// Expects an id that is in the table; RefreshUI has looked it up before calling.
void UIChangeBossDollAppearancePopup::ShowLook(int64_t lookId, bool isUnlocked) {
    const BossDollInfoData* look = TableManager::BossDollInfoTable().GetValue(lookId);
    CharacterImage->SetActive(true);
    if (UIModeling* modeling = UIModeling::FindStage()) {
        const Vector3 offset = lookId == TALL_LOOK_ID ? TALL_LOOK_OFFSET : LOOK_OFFSET;
        modeling->Show(CharacterImage, ResourceType::PREFAB_DOLL, look->PrefabResName, offset, false, false)
            .SetOrthSize(LOOK_ORTH_SIZE);
        // Zero turns the model into a black silhouette, while the alpha of 1 keeps it visible.
        const float shade = isUnlocked ? 1.0f : 0.0f;
        modeling->SetColor(Color(shade, shade, shade, 1));
    } else {
        // Without the stage for models, the icon stands in.
        ResourceManager::SetSprite(CharacterImage, ResourceType::ATLAS_PUBLIC, look->IconResName);
        CommonUI::SetCustomColor(CharacterImage,
                                 isUnlocked ? CustomColorType::WHITE : CustomColorType::BLACK);
    }
    // These start again on each call, so every tapped look plays them anew.
    for (const Ref<TweenBase>& tween : TweenList) {
        tween->StartTween();
    }
}

void UIChangeBossDollAppearancePopup::OnUpdateItem(int index, UIChangeBossDollAppearancePopupSlot& row) {
    row.SetUI(bossDollTypes[index], Callback(this, &UIChangeBossDollAppearancePopup::OnSlotClick));
}

int UIChangeBossDollAppearancePopup::OnGetItemCount() const {
    return static_cast<int>(bossDollTypes.size());
}

// The list also holds dolls that the player does not own, and those stop here with a notice. The
// type must be stored before RefreshUI, which reads it. Passing false is enough, since the doll
// page has already set summonedId to 0.
void UIChangeBossDollAppearancePopup::OnSlotClick(UIChangeBossDollAppearancePopupSlot& row) {
    if (!Player().BossDolls().HasBossDoll(row.CurType)) {
        UINoticeManager::ShowDefaultNotice(NOT_OWNED_TEXT);
        return;
    }
    curSelectedBossDollType = row.CurType;
    RefreshUI(TabType::CONFIRM, false);
}

void UIChangeBossDollAppearancePopup::OnUpdateDollIcon(int index,
                                                       UIChangeBossDollAppearancePopupDollIcon& icon) {
    const UserBossDollData* record = Player().BossDolls().GetBossDollData(curSelectedBossDollType);
    const BossDollInfoData* look = TableManager::BossDollInfoTable().TryGetValue(sortedDollIdList[index]);
    if (!record || !look) {
        return;
    }
    icon.SetUI(look->Id, Callback(this, &UIChangeBossDollAppearancePopup::OnDollIconClick));
    icon.SetCoverObj(Player().BossDolls().GetBossDollEvolveLevel(curSelectedBossDollType) < look->Evolve);
    // Only the previewed look goes on to receive the selection effect.
    if (look->Id != summonedId) {
        return;
    }
    if (ResourceManager* resources = ResourceManager::Find()) {
        if (Node* fx = resources->AddFx(ResourceType::FX_UI, SELECT_FX, &icon.GetNode())) {
            // Kept so that the next RefreshUI can hide this effect before another icon gets one.
            selectFxObj = fx;
            if (Image* image = fx->GetComponent<Image>()) {
                image->SetColor(Color::White());
            }
        }
    }
}

// Moves the preview only. The full redraw is needed to shift the selection effect, the name and
// the confirm button's state to the tapped look, which may be a locked one.
void UIChangeBossDollAppearancePopup::OnDollIconClick(UIChangeBossDollAppearancePopupDollIcon& icon) {
    summonedId = icon.Id;
    RefreshUI(curTabType, false);
}

// The rules have the final say on the look and report a refusal through `error`, which picks the
// notice. The page stays open either way.
void UIChangeBossDollAppearancePopup::OnConfirmBtnClick() {
    BossDollAbilityRules& rules = Player().BossDollAbilities();
    SetBossDollSummonIdErrorType error{};
    if (rules.SetBossDollSummonId(curSelectedBossDollType, summonedId, error)) {
        UINoticeManager::ShowDefaultNotice(LOOK_CHOSEN_TEXT);
    } else {
        rules.ShowSetBossDollSummonIdErrorNotice(error);
    }
}

// Going back takes two steps: from the looks to the list of dolls, and only from there to the
// panel's usual handling.
void UIChangeBossDollAppearancePopup::OnBackBtnClick() {
    if (curTabType == TabType::CONFIRM) {
        RefreshUI(TabType::SELECT, false);
        return;
    }
    UIManagedPanel::OnBackBtnClick();
}

// The stage is looked up rather than held by this popup, so the model that ShowLook put there has
// to be hidden when the popup closes.
void UIChangeBossDollAppearancePopup::OnClose() {
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Hide();
    }
}

namespace BossDollAppearanceScreens {

bool HasBossDollAppearancePopup() {
    return true;
}

void ShowBossDollAppearancePopup() {
    if (Ref<UIChangeBossDollAppearancePopup> popup = PushPanel<UIChangeBossDollAppearancePopup>()) {
        popup->SetUI();
    }
}

}  // namespace BossDollAppearanceScreens

}  // namespace ember

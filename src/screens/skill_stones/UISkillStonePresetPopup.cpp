#include "screens/skill_stones/UISkillStonePresetPopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/skill_stones/SkillStonePresetRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInputPopup.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId NO_PRESET_ROW_TEXT{11749};
constexpr TextId SAVE_QUESTION_TEXT{9720};
constexpr TextId SAVED_TEXT{10367};
constexpr TextId NO_PRESET_TO_LOAD_TEXT{11746};
constexpr TextId LOADED_TEXT{10641};
constexpr TextId NO_PRESET_TO_RENAME_TEXT{9924};
constexpr TextId RENAME_TITLE_TEXT{10185};
constexpr TextId RENAME_DESC_TEXT{9944};
constexpr TextId SAME_NAME_TEXT{9968};
constexpr TextId RENAMED_TEXT{10054};
constexpr TextId LOCK_ALL_QUESTION_TEXT{9532};
constexpr TextId LOCKED_ALL_TEXT{11747};
constexpr TextId UNLOCK_ALL_QUESTION_TEXT{9462};
constexpr TextId UNLOCKED_ALL_TEXT{11748};

SkillStonePresetRules& Presets() {
    return UserInfoManager::Instance().SkillStonePresets();
}

}  // namespace

REGISTER_COMPONENT(UISkillStonePresetPopupSlot);
REGISTER_COMPONENT(UISkillStonePresetPopup);

// One preset

void UISkillStonePresetPopupSlot::Bind(Bindings& b) {
    b("NameText", NameText);
    b("LoadBtn", LoadBtn);
    b.Handler("OnSaveBtnClick", &UISkillStonePresetPopupSlot::OnSaveBtnClick);
    b.Handler("OnRenameBtnClick", &UISkillStonePresetPopupSlot::OnRenameBtnClick);
    b.Handler("OnLoadBtnClick", &UISkillStonePresetPopupSlot::OnLoadBtnClick);
}

void UISkillStonePresetPopupSlot::SetUI(int index, SlotHandler newOnEditName, SlotHandler newOnSave,
                                        SlotHandler newOnLoad) {
    SaveIndex = index;
    onEditName = std::move(newOnEditName);
    onSave = std::move(newOnSave);
    onLoad = std::move(newOnLoad);
    // A name from a save may be longer than the rename takes.
    NameText->SetText(
        Utf16Shortened(Presets().GetSkillStonePresetName(index), UICommonInputPopup::NAME_LENGTH));
    LoadBtn->DoClick(Presets().HasSkillStonePreset(index));
}

void UISkillStonePresetPopupSlot::OnSaveBtnClick() {
    if (onSave) {
        onSave(*this);
    }
}

void UISkillStonePresetPopupSlot::OnRenameBtnClick() {
    if (onEditName) {
        onEditName(*this);
    }
}

void UISkillStonePresetPopupSlot::OnLoadBtnClick() {
    if (!Presets().HasSkillStonePreset(SaveIndex)) {
        UINoticeManager::ShowDefaultNotice(NO_PRESET_ROW_TEXT);
        return;
    }
    if (onLoad) {
        onLoad(*this);
    }
}

// The popup

void UISkillStonePresetPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotList", SlotList);
    b.Handler("OnLockEquippedStoneAllClick", &UISkillStonePresetPopup::OnLockEquippedStoneAllClick);
    b.Handler("OnUnlockSkillStoneAllClick", &UISkillStonePresetPopup::OnUnlockSkillStoneAllClick);
}

void UISkillStonePresetPopup::OnOpen() {
    RefreshUI();
}

void UISkillStonePresetPopup::RefreshUI() {
    for (size_t i = 0; i < SlotList.size(); ++i) {
        SlotList[i]->SetUI(static_cast<int>(i) + 1,
                           Callback(this, &UISkillStonePresetPopup::OnEditNameBtnClick),
                           Callback(this, &UISkillStonePresetPopup::OnSaveBtnClick),
                           Callback(this, &UISkillStonePresetPopup::OnLoadBtnClick));
    }
}

void UISkillStonePresetPopup::OnSaveBtnClick(UISkillStonePresetPopupSlot& slot) {
    const int index = slot.SaveIndex;
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(SAVE_QUESTION_TEXT, index), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, index] { SaveSkillStonePreset(index); })});
}

void UISkillStonePresetPopup::SaveSkillStonePreset(int index) {
    // A preset saved for the first time keeps the default name of this moment.
    Presets().SaveSkillStonePreset(index, Presets().GetSkillStonePresetName(index));
    UINoticeManager::ShowDefaultNotice(Localization::Dev(SAVED_TEXT, index));
    RefreshUI();
}

void UISkillStonePresetPopup::OnLoadBtnClick(UISkillStonePresetPopupSlot& slot) {
    const int index = slot.SaveIndex;
    if (!Presets().HasSkillStonePreset(index)) {
        UINoticeManager::ShowDefaultNotice(NO_PRESET_TO_LOAD_TEXT);
        return;
    }
    Presets().LoadSkillStonePreset(index);
    UINoticeManager::ShowDefaultNotice(Localization::Dev(LOADED_TEXT, index));
    UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    PopPanel();
}

void UISkillStonePresetPopup::OnEditNameBtnClick(UISkillStonePresetPopupSlot& slot) {
    const int index = slot.SaveIndex;
    if (!Presets().HasSkillStonePreset(index)) {
        UINoticeManager::ShowDefaultNotice(NO_PRESET_TO_RENAME_TEXT);
        return;
    }
    const std::string oldName = Presets().GetSkillStonePresetName(index);
    if (Ref<UICommonInputPopup> input = PushPanel<UICommonInputPopup>()) {
        input->SetUI(Localization::Dev(RENAME_TITLE_TEXT), Localization::Dev(RENAME_DESC_TEXT), oldName,
                     Callback(this, [this, index, oldName](UICommonInputPopup& popup) {
                         if (popup.InputText() == oldName) {
                             UINoticeManager::ShowDefaultNotice(SAME_NAME_TEXT);
                         } else {
                             Presets().SetSkillStonePresetName(index, popup.InputText());
                             UINoticeManager::ShowDefaultNotice(RENAMED_TEXT);
                         }
                         RefreshUI();
                     }));
    }
}

void UISkillStonePresetPopup::OnLockEquippedStoneAllClick() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(LOCK_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UISkillStonePresetPopup::LockEquippedSkillStoneAll)});
}

void UISkillStonePresetPopup::OnUnlockSkillStoneAllClick() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(UNLOCK_ALL_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UISkillStonePresetPopup::UnlockSkillStoneAll)});
}

void UISkillStonePresetPopup::LockEquippedSkillStoneAll() {
    Presets().LockEquippedSkillStoneAll();
    UINoticeManager::ShowDefaultNotice(LOCKED_ALL_TEXT);
}

void UISkillStonePresetPopup::UnlockSkillStoneAll() {
    Presets().UnlockSkillStoneAll();
    UINoticeManager::ShowDefaultNotice(UNLOCKED_ALL_TEXT);
}

}  // namespace ember

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;

/// One preset: its name, and saving into it, renaming it and loading it.
class UISkillStonePresetPopupSlot : public Component {
public:
    using SlotHandler = std::function<void(UISkillStonePresetPopupSlot&)>;

    void SetUI(int index, SlotHandler onEditName, SlotHandler onSave, SlotHandler onLoad);
    void OnSaveBtnClick();
    void OnRenameBtnClick();
    void OnLoadBtnClick();

    int SaveIndex = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Text> NameText;
    Ref<UIButton> LoadBtn;
    SlotHandler onEditName;
    SlotHandler onSave;
    SlotHandler onLoad;
};

/// Named sets of which stone sits in which skill: saved, put back, renamed; and the lock of every socketed
/// stone, or the unlock of all, in one step.
class UISkillStonePresetPopup : public UIManagedPanel {
public:
    void RefreshUI();

    void OnEditNameBtnClick(UISkillStonePresetPopupSlot& slot);
    void OnSaveBtnClick(UISkillStonePresetPopupSlot& slot);
    void OnLoadBtnClick(UISkillStonePresetPopupSlot& slot);
    void SaveSkillStonePreset(int index);

    void OnLockEquippedStoneAllClick();
    void OnUnlockSkillStoneAllClick();
    void LockEquippedSkillStoneAll();
    void UnlockSkillStoneAll();

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The presets' names and which of them can be loaded.
    void Redraw() override { RefreshUI(); }

private:
    std::vector<Ref<UISkillStonePresetPopupSlot>> SlotList;
};

}  // namespace ember

#pragma once

#include <cstdint>
#include <functional>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UISkillStoneSlot;

/// One skill stone that the player holds: its card, name and effect, its lock, and a socket button whose
/// action belongs to whoever opened it.
class UISkillStoneInfoPopup : public UIManagedPanel {
public:
    void SetUI(int64_t stoneDBKey, bool blockEquipBtn, std::function<void()> onEquipBtnClick);
    void RefreshUI();

    void OnEquipBtnClick();
    void OnLockBtnClick();

    int64_t StoneDBKey() const { return stoneDBKey; }

    void Bind(Bindings& b) override;

protected:
    /// The stone's card, its lock and whether it is socketed, while the player still holds it.
    void Redraw() override;

private:
    Ref<UISkillStoneSlot> SkillStoneSlot;
    Ref<Text> NameText;
    Ref<Text> DescText;
    Ref<UIButton> EquipBtn;
    Ref<UIButton> LockBtn;
    Ref<Image> LockIconImage;

    int64_t stoneDBKey = 0;
    std::function<void()> onEquipBtnClick;
    bool blockEquipBtn = false;
};

}  // namespace ember

#pragma once

#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class UISkillStoneSlot;
class ScrollView;
class Text;
class UIButton;
class UISkillInfoPopupArousalSlot;
class UISkillSlot;
class UITabButton;
class UIToggleBtn;
struct SkillInfoData;

/// The details of one skill, and where the player levels it up, arouses it, equips it on the skill bar and
/// switches its automatic use. Opened from the skill tab it pages through that tab's list; held on the skill
/// bar it shows that one skill. The rules decide and price everything; this shows them and pays.
class UISkillInfoPopup : public UIManagedPanel {
public:
    enum class TabType {
        UPGRADE = 0,
        AROUSAL = 1,
        ACQUIRE_SPOT = 2
    };

    void SetUI(int64_t skillId, int index, std::vector<const SkillInfoData*> list);
    /// Without arrows; the list that they page through is kept.
    void SetUI(int64_t skillId);
    void RefreshUI(bool reset);

    void OnTabBtnClick(int index);
    void OnClickLeft(int index);
    void OnClickRight(int index);
    void OnEquipBtnClick();
    void OnUpgradeBtnClick();
    void OnArousalBtnClick();
    void OnAutoUseSkillClick(bool autoUse);
    void OnSkillStoneSlotBtnClick(UISkillStoneSlot& slot);
    bool IsAutoUseSkill() const;

    int64_t SkillId = 0;

    void Bind(Bindings& b) override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnClose() override;
    void OnMinimize() override;

protected:
    /// The skill as it now is, with the looks of the upgrade and the arousal from what the player holds: the
    /// fight behind the popup drops copies and what they cost. The tab and the scroll stay.
    void Redraw() override;

private:
    /// The looks of the buttons that gold and the arousal's currency pay for.
    void ShowAffordable();
    void SetTabType(TabType type);
    void ShowArrows(bool shown);
    void ShowFacts(const SkillInfoData& row);
    void ShowSkillStone();
    void ShowButtons(const SkillInfoData& row, int level, int arousal, bool isOwned);
    void ShowArousalButton(const SkillInfoData& row, int level, int arousal);
    int ShowArousalRows(const SkillInfoData& row, int arousal);
    void UpdateDescText();
    void OnLeftArrow();
    void OnRightArrow();

    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<ScrollView> RootContentsRt;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UISkillSlot> SkillIcon;
    Ref<Text> NameText;
    Ref<Text> DescText;
    Ref<Text> MaxLevelTitleText;
    Ref<Text> MaxLevelValueText;
    Ref<Text> CooltimeTitleText;
    Ref<Text> CooltimeValueText;
    Ref<Text> SubDescTitleText;
    Ref<Text> SubDescValueText;
    Ref<Text> PassiveDescText;
    Ref<UISkillStoneSlot> SkillStoneSlot;
    Ref<Text> SkillStoneDescText;
    Ref<UIToggleBtn> AutoUseToggleBtn;
    Ref<UIButton> EquipBtn;
    Ref<UIButton> UpgradeBtn;
    Ref<Text> UpgradeCostText;
    Ref<Image> ArousalCostImage;
    Ref<Text> ArousalCostText;
    Ref<UIButton> ArousalBtn;
    Ref<Text> arousalLabel;
    std::vector<Ref<UISkillInfoPopupArousalSlot>> ArousalSlotList;

    std::vector<const SkillInfoData*> sortedSkillInfoList;
    TabType curTabType = TabType::UPGRADE;
    int _currentIndex = 0;
};

}  // namespace ember

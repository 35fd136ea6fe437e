#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "player/records/StatRecords.h"
#include "tables/types/BossDollType.h"
#include "tables/types/StatType.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIEquipmentSlot;
class UIReddot;
struct UserEquipmentInfo;

/// The marks of one of a boss doll's expanded slots: its star level, its lock while it is closed and holds
/// nothing, and the mark of a piece too good for the slot to count. A closed slot hides its icon.
void ShowBossDollSlotLevel(UIEquipmentSlot& slot, Node& star, Text& starNum, Node& lock, Node& over,
                           int64_t level, const UserEquipmentInfo* piece);

/// A boss doll's icon in its grade frame, with its level; black while the doll is not owned.
class UIBossDollSlot : public Component {
public:
    using OnClick = std::function<void(UIBossDollSlot&)>;

    void SetUI(BossDollType type, OnClick onClick);
    void SetUI(int64_t bossDollId, int level, OnClick onClick);
    void SetGradeImage(BossDollType type);
    void OnSlotClick();

    int64_t BossDollId = 0;
    BossDollType DollType{};

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Image> GradeImage;
    Ref<Text> LevelText;
    OnClick onClick;
};

/// One stat of a boss doll: its value now and after one more point, and buttons that spend points on it.
class UIBossDollInfoPanelUpgradeSlot : public Component {
public:
    using OnUpgrade = std::function<void()>;

    void SetUI(BossDollType dollType, StatType statType, OnUpgrade onUpgrade);
    void OnLevelUpBtnClick(int count);
    void UpgradeBossDollStat(int count);
    void OnLevelUpAllBtnClick();

    StatType CurStatType = StatType::NONE;
    BossDollType DollType{};

    void Bind(Bindings& b) override;

private:
    /// `levels` is how many points went into the stat.
    void AfterUpgrade(int levels);

    Ref<Image> IconImage;
    Ref<Text> StatTitleText;
    Ref<Text> StatValueText;
    Ref<UIButton> LevelUpBtn;
    Ref<UIButton> LevelUp10Btn;
    Ref<UIButton> LevelUp100Btn;
    Ref<UIReddot> Reddot;
    OnUpgrade onUpgrade;
};

/// One passive of a boss doll's chain: its level against its highest, what it gives, and whether it is open.
class UIBossDollInfoPanelPassiveSlot : public Component {
public:
    void SetUI(BossDollType dollType, int64_t passiveId);

    void Bind(Bindings& b) override;

private:
    Ref<Node> GaugeRt;
    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<Text> DescText;
    Ref<Text> ArrowText;
    Ref<Node> CoverObj;
    Ref<Node> FxObj;
};

/// One ability entry of a boss doll, with the lock that keeps it through a reroll.
class UIBossDollInfoPanelAbilitySlot : public Component {
public:
    using UpdateSlot = std::function<void(UIBossDollInfoPanelAbilitySlot&)>;

    void SetUI(UserAbilityStatInfo* entry, UpdateSlot updateSlot);
    void SetEmptyUI();
    /// An entry that opens at that evolve level.
    void SetLockUI(int openEvolve);
    void ShowFx(int grade);
    void UpdateLockIcon();
    void OnLockStatSlot();

    UserAbilityStatInfo* UserData = nullptr;

    void Bind(Bindings& b) override;

private:
    Ref<Node> OpenObj;
    Ref<Node> LockObj;
    Ref<Text> LockSlotText;
    Ref<Image> GradeImage;
    Ref<Text> StatTitleText;
    Ref<Text> StatValueText;
    Ref<Image> StatIconImage;
    Ref<Node> StatLockFrame;
    Ref<Image> StatLockImage;
    Ref<Node> flash;
    UpdateSlot updatePopup;
};

}  // namespace ember

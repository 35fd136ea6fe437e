#pragma once

#include <functional>
#include <vector>

#include "tables/types/GachaType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIGachaRewardPopupSlot;
class UIReuseScrollView;

/// The rewards of a summon's levels, from level 10 at the top to level 1: one doll, rune or skill for each,
/// to be received one level after the other.
class UIGachaRewardPopup : public UIManagedPanel {
public:
    void SetUI(GachaType type);

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    /// Each level's reward, whether it can be received or has been, from the summon's level now; the list
    /// stays where it was scrolled to.
    void Redraw() override;
    void OnUpdateItem(int index, UIGachaRewardPopupSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(levelList.size()); }

    Ref<UIReuseScrollView> SlotListView;
    GachaType gachaType = GachaType::DOLL;
    std::vector<int> levelList;
};

/// One level of a summon and its reward.
class UIGachaRewardPopupSlot : public Component {
public:
    void SetUI(GachaType type, int level, std::function<void()> onReceive);
    void OnRewardBtnClick();

    GachaType CurType = GachaType::DOLL;
    int CurLevel = 0;
    int RewardGrade = 0;

    void Bind(Bindings& b) override;

private:
    bool ShowReward(int64_t rewardId);
    void NoticeReward(int64_t rewardId) const;
    void ShowReceiveEffect();

    Ref<Text> LevelText;
    std::vector<Ref<Image>> GradeImageList;
    Ref<Image> RewardImage;
    Ref<Text> NameText;
    Ref<UIButton> RewardBtn;
    Ref<Text> RewardBtnText;
    Ref<Node> LockObj;
    std::function<void()> onReceive;
};

}  // namespace ember

#pragma once

#include <vector>

#include "tables/types/BossRaidType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIReuseScrollView;
struct RaidRewardInfoData;

/// One step of a raid's rewards: the item, the score up to which it pays, and how much.
class UIRaidRewardInfoPopupSlot : public Component {
public:
    void SetUI(int64_t id);

    void Bind(Bindings& b) override;

private:
    Ref<Image> RewardIconImage;
    Ref<Text> ScoreText;
    Ref<Text> RewardText;
};

/// The reward steps of a boss raid, by level.
class UIRaidRewardInfoPopup : public UIManagedPanel {
public:
    void SetUI(BossRaidType type);

    const std::vector<const RaidRewardInfoData*>& Rows() const { return sortedDataList; }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateItem(int index, UIRaidRewardInfoPopupSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(sortedDataList.size()); }

    Ref<UIReuseScrollView> SlotListView;
    std::vector<const RaidRewardInfoData*> sortedDataList;
};

}  // namespace ember

#pragma once

#include <array>

#include "tables/types/BossRaidType.h"
#include "tables/types/ContentsLockType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIBossRaidAutoClearAllPopupSlot;
class UIReuseScrollView;

/// Takes today's remaining entries of every ticked raid at once, each for the reward of its best score.
class UIBossRaidAutoClearAllPopup : public UIManagedPanel {
public:
    static void Open();
    void SetUI();
    void OnClickAutoClearAll();
    void AutoClearBossRaid();

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    /// Each raid's entries left today, lock and tick; the list keeps its place.
    void Redraw() override;

private:
    void OnUpdateItem(int index, UIBossRaidAutoClearAllPopupSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(_raidTypes.size()); }
    void FlipCheck(int index);

    Ref<UIReuseScrollView> _uIReuseScrollView;
    Ref<Node> _uIButtonAutoClearAll;
    /// The raids of the list and the locks of their buttons, index by index.
    const std::array<BossRaidType, 6> _raidTypes{BossRaidType::RAID_1, BossRaidType::RAID_2,
                                                 BossRaidType::RAID_3, BossRaidType::RAID_4,
                                                 BossRaidType::RAID_5, BossRaidType::RAID_6};
    const std::array<ContentsLockType, 6> _lockTypes{
        ContentsLockType::RAID_BTN,   ContentsLockType::RAID_BTN_2, ContentsLockType::RAID_BTN_3,
        ContentsLockType::RAID_BTN_4, ContentsLockType::RAID_BTN_5, ContentsLockType::RAID_BTN_6};
};

}  // namespace ember

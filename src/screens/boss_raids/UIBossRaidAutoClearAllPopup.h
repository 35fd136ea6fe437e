#pragma once

#include <array>

#include "tables/types/BossRaidType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class UIBossRaidAutoClearAllPopupSlot;
class UIReuseScrollView;

/// Takes today's remaining entries of every ticked raid at once, each for the reward of its best score.
class UIBossRaidAutoClearAllPopup : public UIManagedPanel {
public:
    static constexpr std::array<BossRaidType, 6> RAID_TYPES{BossRaidType::RAID_1, BossRaidType::RAID_2,
                                                            BossRaidType::RAID_3, BossRaidType::RAID_4,
                                                            BossRaidType::RAID_5, BossRaidType::RAID_6};

    static void Open();
    void SetUI();
    void OnClickAutoClearAll();
    void AutoClearBossRaid();

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;

private:
    void OnUpdateItem(int index, UIBossRaidAutoClearAllPopupSlot& slot);
    int OnGetItemCount() const { return static_cast<int>(RAID_TYPES.size()); }
    void FlipCheck(int index);

    Ref<UIReuseScrollView> _uIReuseScrollView;
};

}  // namespace ember

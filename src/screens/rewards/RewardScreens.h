#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/types/SummonType.h"
#include "tables/values/DropItemData.h"
#include "tables/values/SummonData.h"

namespace ember::RewardScreens {

// The screens of other features that a reward leads to. Each is defined beside its screen.

/// The model's own popup, such as `OpenSoulInfoPopUp`, for a companion that is not owned or worn.
void OpenCompanionInfo(MailType kind, int id);
/// The VIP model's `OnClickInfoByLevel`.
void OpenVipInfo(int level);
/// `OpenSeasonPassInfoPopUp`.
void OpenSeasonPassInfo(int seasonPassType);
/// `OpenMissionPassPurchaseInfoPopUp`.
void OpenMissionPassInfo(int missionPassId);

/// `UIServerRandomBoxInfoPopUp` for one box, only to look at.
void OpenRandomBoxInfo(int64_t itemId);
/// `UIEquipmentInfoPopup::SetDefaultInfoUI`, for a piece without an owner.
void OpenEquipmentInfo(int64_t itemId, int upgrade);
/// `UIEquipmentInfoPopup` for a piece of the player's, whose left and right buttons step through `browsing`
/// from `position`; `onClose` runs when it closes.
void OpenOwnedEquipmentInfo(int64_t dbKey, int position, std::vector<int64_t> browsing,
                            std::function<void()> onClose);
/// `UIItemInfoPopup`, only to look at.
void OpenItemInfo(int64_t itemId, Decimal count);

struct ResultGrid {
    std::vector<DropItemData> rewards;
    std::string title;
    std::string desc;
    std::string confirmBtn;
    /// Between one slot's appearance and the next.
    float delaySeconds = 0;
};

/// `UIBulkGridResultPopup`, with its effects and its marks for what is new.
void ShowResultGrid(const ResultGrid& grid);
/// `UISummonPopup::SetUI` with what a box or a summon item gave; `onClose` runs when it closes.
void ShowSummonResults(SummonType type, int64_t itemId, std::vector<SummonData> results,
                       std::function<void()> onClose);
/// `UIOfflineRewardPopup` for a reward of that many minutes.
void OpenOfflineReward(int minutes, int64_t exp, std::vector<DropItemData> drops);
/// `UIBulkUpgradeResultPopup::SetItemUI`, with its effects and its marks for what is new.
void ShowItemResults(const ResultGrid& grid);
/// `UIBulkUpgradeResultPopup::SetSkillUI`: each skill with the levels it gained, in the same order.
void ShowSkillResults(std::vector<int64_t> skillIds, std::vector<int> levelGains);
/// `UIBulkUpgradeResultPopup::SetDollUI`: the dolls that a compose-all made.
void ShowDollResults(std::vector<int64_t> dollIds);
/// `UIBulkUpgradeResultPopup::UpgradeSuccessUI`: the piece at its new level.
void ShowUpgradeSuccess(int64_t itemId, int upgrade);
/// `UIBulkUpgradeResultPopup::UpgrdaeFailUI`: the piece is gone, and the powder given for it.
void ShowUpgradeFail(Decimal powder);

}  // namespace ember::RewardScreens

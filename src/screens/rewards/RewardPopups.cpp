/*
 * Turns mail bundle lines into items in the player's possession, then optionally uploads the save
 * and shows the gains in a grid. The id version only resolves ids to lines and passes them on.
 * Granting comes first, so the upload and the grid both follow the complete set.
 */
#include "screens/rewards/RewardPopups.h"

#include "player/UserInfoManager.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/rewards/RewardScreens.h"
#include "tables/mail/MailBundles.h"

namespace ember::CommonUI {

namespace {

constexpr int CERTAIN_UPLOAD_CHANCE = 100;
constexpr float SLOT_DELAY_SECONDS = 0.12f;

}  // namespace

void AddRewardByMailBundles(const std::vector<vantel::MailBundleDto>& bundleDtos, const std::string& title,
                            const std::string& desc, const std::string& confirmBtn, LogSourceType sourceType,
                            bool needSave, bool showPopup) {
    std::vector<DropItemData> rewards;
    for (const vantel::MailBundleDto& line : bundleDtos) {
        if (showPopup) {
            // The grid's entries are collected only on this path; without the popup the list stays
            // empty and is not used.
            rewards.push_back(GameExtensions::ToDropItem(line));
            GameExtensions::AddItem(line, sourceType);
        } else {
            UserInfoManager::Instance().Items().AddItemCount(line.itemId, line.itemCount, sourceType);
        }
    }

    // One upload after the loop covers all lines, instead of one for each line.
    if (needSave) {
        SaveLoadManager::SaveChangedDataToServer(CERTAIN_UPLOAD_CHANCE);
    }
    if (showPopup) {
        // With 10 slots, the last appears 9 x 0.12 = 1.08 seconds after the first. An empty list
        // of lines still opens the grid.
        RewardScreens::ShowResultGrid({std::move(rewards), title, desc, confirmBtn, SLOT_DELAY_SECONDS});
    }
}

void AddRewardByMailBundleIds(const std::vector<int>& mailBundleIds, const std::string& title,
                              const std::string& desc, const std::string& confirmBtn,
                              LogSourceType sourceType, bool needSave, bool showPopup) {
    AddRewardByMailBundles(GameExtensions::GetMailBundleDtoArrayById(mailBundleIds), title, desc, confirmBtn,
                           sourceType, needSave, showPopup);
}

}  // namespace ember::CommonUI

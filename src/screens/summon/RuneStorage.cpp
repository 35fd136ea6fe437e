/*
 * Checks whether the player's rune count has reached the storage limit, and tells the player when
 * it has.
 */
#include "screens/summon/RuneStorage.h"

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "tables/GameVariables.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId RUNE_STORAGE_FULL_TEXT{10240};
constexpr TextId COMPOSE_RUNES_OFFER_TEXT{31721};

}  // namespace

bool IsRuneStorageFull() {
    // With a limit of 100 the storage is full at 100 runes, not first at 101, and a count already
    // above the limit is full too.
    return UserInfoManager::Instance().RuneEquipment().GetTotalRuneCount() >= GameVariables::MaxRuneCount;
}

void TellRuneStorageFull(std::function<void()> composeAll) {
    UINoticeManager::ShowDefaultNotice(RUNE_STORAGE_FULL_TEXT);
    // An empty callback leaves just the notice, with no popup.
    if (composeAll) {
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(COMPOSE_RUNES_OFFER_TEXT),
                                                  BtnType::TWO_BTN, {.onLeftClick = std::move(composeAll)});
    }
}

}  // namespace ember

/*
 * Turns a refused spend in the town into what the player sees, and tells the caller whether to
 * stop there. The speed-up answer first goes through the general one and adds its own notice only
 * for a failure left unanswered. Both take the response by value, as they are coroutines and may
 * outlive the caller's copy.
 */
#include "screens/demon_town/TownRefusals.h"

#include "core/texts/Localization.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/DemonTownCaches.h"
#include "screens/demon_town/DemonTownNeighbours.h"
#include "sdk/cloud/demon_town/DemonTownRecords.h"
#include "tables/wording/LackOfResource.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

namespace {

constexpr TextId TOWN_INVADED_TEXT{21775};
constexpr TextId ALREADY_FINISHED_TEXT{21062};

}  // namespace

Task<bool> AnswerTownRefusal(vantel::ResponseBase res, std::function<void()> onInvadeStatus) {
    if (!res.isCustomException) {
        co_return false;
    }
    if (res.customErrorCode == vantel::ResponseDemonTownBuildingUpgrade::TOWN_INVADED) {
        UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(TOWN_INVADED_TEXT), BtnType::TWO_BTN,
                                                  {.onLeftClick = [onInvadeStatus] {
                                                      // The confirm is not awaited, so the coroutine may
                                                      // have ended by the time of the click; the lambda
                                                      // therefore keeps its own copy of the callback.
                                                      OpenOwnTownInvadeStatus();
                                                      if (onInvadeStatus) {
                                                          onInvadeStatus();
                                                      }
                                                  }});
    } else if (res.customErrorCode == vantel::ResponseBase::LACK_OF_CURRENCY) {
        CommonUI::ShowLackOfResourceNotice(res.currencyKey);
        if (Player::DemonTownBuildingCache* lumberMill =
                Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(
                    static_cast<int>(DemonTownBuildingType::LumberMill))) {
            co_await lumberMill->AsyncDemonTownProductionSync();
        }
    }
    co_return true;
}

Task<bool> AnswerSpeedUpRefusal(vantel::ResponseBase res, std::function<void()> onInvadeStatus) {
    // Read before `res` is moved into the call below, after which its content can no longer be
    // relied on.
    const bool success = res.IsSuccess();
    if (co_await AnswerTownRefusal(std::move(res), std::move(onInvadeStatus))) {
        co_return true;
    }
    if (!success) {
        UINoticeManager::ShowDefaultNotice(ALREADY_FINISHED_TEXT);
    }
    co_return !success;
}

}  // namespace ember

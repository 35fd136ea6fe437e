/*
 * Shows one catch, with its picture, name, points and coins, and closes by itself or by a tap. The
 * opener pushes it, fills it through SetUI and, for an automatic run, adds a stop button with
 * OfferStop and a timer with AutoClose. The public isClose tells a waiting caller when it is gone:
 * OnOpen lowers it and OnClose raises it.
 */
#include "screens/fishing_event/UIFishingEventFishingRewardPopup.h"

#include <utility>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/fishing_event/FishingEvent.h"
#include "player/rules/items/ItemRules.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/mail/MailBundles.h"
#include "tables/shared/FishingEventRows.h"
#include "tables/wording/GradeColors.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr TextId CATCH_TITLE_TEXT{32014};
constexpr TextId POINT_GAIN_TEXT{32062};
constexpr TextId COIN_GAIN_TEXT{955127};
constexpr int MYTHIC_GRADE = 6;

/// The fish coins in a catch's reward bundle.
Decimal FishCoinsOf(int mailBundleId) {
    // Sums over all entries, so coins of 10 and 5 beside another item give 15. Without coins it
    // stays 0 and SetUI hides the line.
    Decimal coins;
    for (const vantel::MailBundleDto& entry : GameExtensions::GetMailBundleDtoArrayById(mailBundleId)) {
        if (entry.itemId == GameVariables::FishCoinItemId) {
            coins += entry.itemCount;
        }
    }
    return coins;
}

// Both amounts are grouped by thousands: a gain of 1500 reads "+1,500", followed by the total.
void ShowGain(const Ref<Text>& line, TextId text, Decimal gained, Decimal total) {
    line->SetActive(true);
    line->SetText(Localization::Dev(text, Format("+{0:N0}", gained), Format("{0:N0}", total)));
}

}  // namespace

REGISTER_COMPONENT(UIFishingEventFishingRewardPopup);

void UIFishingEventFishingRewardPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_imageIcon", _imageIcon);
    b("_fishPoint", _fishPoint);
    b("_fishCoin", _fishCoin);
    b("_glowImg", _glowImg);
    b("_uiTweenScale", _uiTweenScale);
    b("_uiTweenAlpha", _uiTweenAlpha);
    b("stopAutoBtn", _stopAutoButton);
    b.Handler("OnClickStopAuto", &UIFishingEventFishingRewardPopup::OnClickStopAuto);
}

void UIFishingEventFishingRewardPopup::OnOpen() {
    isClose = false;
}

void UIFishingEventFishingRewardPopup::OnClose() {
    isClose = true;
    // The stop belongs to one opening. Dropping it here keeps a later manual catch from offering
    // the button of an old run.
    _onStop = nullptr;
    _stopAutoButton->SetActive(false);
}

void UIFishingEventFishingRewardPopup::OfferStop(std::function<void()> onStop) {
    _onStop = std::move(onStop);
    _stopAutoButton->SetActive(true);
}

void UIFishingEventFishingRewardPopup::OnClickStopAuto() {
    // Emptied before the call, so a second press merely closes. The local copy also keeps the
    // function alive when OnClose clears the member.
    if (const std::function<void()> stop = std::exchange(_onStop, nullptr)) {
        stop();
    }
    // Closes after the stop has run, because the fishing page starts its next cast once it sees
    // the popup closed.
    OnBackBtnClick();
}

void UIFishingEventFishingRewardPopup::SetUI(int fishId, bool isMythic) {
    const vantel::SharedStaticDataWrapper& shared = vantel::VantelStaticData::Get().Shared();
    auto apply = [&](const vantel::FishingEventLootData& row, int grade) {
        _imageIcon->SetSprite(Sprites::Get("PublicAtlas", row.resName));
        _textTitle->SetText(Localization::Dev(CATCH_TITLE_TEXT, Localization::Dev(row.nameLmk)));
        // Hidden first, since a reused popup may still show the line of the last catch.
        _fishPoint->SetActive(false);
        if (row.point >= 1) {
            ShowGain(_fishPoint, POINT_GAIN_TEXT, row.point, Decimal(Player::FishingEvent::FishPoint()));
        }
        _fishCoin->SetActive(false);
        if (const Decimal coins = FishCoinsOf(row.rewardMailBundleId); coins > 0) {
            // The page grants the catch before it opens the popup, so the total already includes
            // the gain: 100 coins held and 20 caught read "+20" and "120".
            ShowGain(_fishCoin, COIN_GAIN_TEXT, coins,
                     UserInfoManager::Instance().Items().GetItemCount(GameVariables::FishCoinItemId));
        }
        CommonUI::SetGradeColor(_glowImg, grade);
        _uiTweenScale->StartTween();
        _uiTweenAlpha->StartTween();
    };
    // The server names a mythic catch by its place in the table, as the catch's animation reads it, and a
    // normal one by its id.
    if (isMythic) {
        const vantel::Table<vantel::FishingEventMythicLootData>& mythic = shared.fishingEventMythicLootData;
        // An index outside the table changes nothing, so the popup keeps its earlier look; an
        // unknown id of a normal catch does the same below.
        if (fishId >= 0 && fishId < static_cast<int>(mythic.size())) {
            apply(mythic[fishId], MYTHIC_GRADE);
        }
        return;
    }
    for (const vantel::FishingEventNormalLootData& row : shared.fishingEventNormalLootData) {
        if (row.id == fishId) {
            apply(row, row.grade);
        }
    }
}

void UIFishingEventFishingRewardPopup::AutoClose(float sec) {
    // A second call starts the countdown over instead of running two.
    RestartRoutine(_timeCor, AutoCloseRoutine(sec));
}

Routine UIFishingEventFishingRewardPopup::AutoCloseRoutine(float sec) {
    co_await WaitSecondsRealtime(sec);
    CloseWithAbove();
}

}  // namespace ember

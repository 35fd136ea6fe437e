/*
 * Gives one reusable row three looks: a ranked fighter, the player's own row without a place, or a
 * button that asks for more rows. The rank part and the more part are two nodes of which one is on
 * at a time. Data and clicks are set separately: filling a row leaves the challenge handler and
 * the profile callback as they were, so whoever reuses a row sets those again too.
 */
#include "screens/arena/UIArenaRankingSlot.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/hud/UICharacterIcon.h"
#include "session/QXVantelManager.h"
#include "tables/types/PromotionType.h"
#include "ui/controls/UIButton.h"

namespace ember {
namespace {

constexpr TextId PROMOTED_TEXT{14021};
constexpr TextId DEMOTED_TEXT{14022};
constexpr const char* NO_VALUE = "-";
constexpr const char* CHANGE_FORMAT = "<color={0}>{1}</color>";
constexpr const char* LOSS_COLOR = "#D55F63";
constexpr const char* GAIN_COLOR = "#06EC72";

}  // namespace

REGISTER_COMPONENT(UIArenaRankingSlot);

void UIArenaRankingSlot::Bind(Bindings& b) {
    UIArenaPlaceSlot::Bind(b);
    b("rankObj", rankObj);
    b("moreObj", moreObj);
    b("_buttonChallenge", _buttonChallenge);
    b("_uiButtonChallenge", _uiButtonChallenge);
    b("_textScore", _textScore);
    b("_goChangeTier", _goChangeTier);
    b("_textChangeTier", _textChangeTier);
    b("_goUpImage", _goUpImage);
    b("_goDownImage", _goDownImage);
    b("_profileIcon", _profileIcon);
    b("_goCrown", _goCrown);
    b.Handler("OnClickShowMore", &UIArenaRankingSlot::OnClickShowMore);
}

void UIArenaRankingSlot::ShowRankPart() {
    rankObj->SetActive(true);
    moreObj->SetActive(false);
    SetActive(true);
}

void UIArenaRankingSlot::SetUI(const vantel::ArenaRankingData& data) {
    ShowRankPart();
    // Ranks count from 0 here, so the crown goes to the first place.
    _goCrown->SetActive(data.rank == 0);
    ShowPlace({.rank = data.rank,
               .serverId = data.languageDivisionServerId,
               .characterId = data.characterId,
               .isBot = data.isBot,
               .nickname = data.nickName,
               .stage = data.bestStage});
    // The stored callback is looked up at the click, not now, so OnClickProfile may be called
    // before or after this method, and with none set the click does nothing.
    _profileIcon->SetUI(static_cast<PromotionType>(data.appearanceType), [this] {
        if (profileCallback) {
            profileCallback();
        }
    });
    _uiButtonChallenge->DoClick(!data.isTodayMatched);
    _buttonChallenge->GetNode().SetActive(data.characterId != QXVantelManager::Instance().CharacterId());
    _textScore->SetText(std::to_string(data.point));
    _goChangeTier->SetActive(data.tierChange != 0);
    _goUpImage->SetActive(data.tierChange > 0);
    _goDownImage->SetActive(data.tierChange < 0);
    // A move of -1 gives the demoted text in the loss colour and +1 the promoted text in the gain
    // colour. A move of 0 also takes the promoted branch, but its node has been hidden above.
    const bool isDemoted = data.tierChange < 0;
    _textChangeTier->SetText(Format(CHANGE_FORMAT, isDemoted ? LOSS_COLOR : GAIN_COLOR,
                                    Localization::Dev(isDemoted ? DEMOTED_TEXT : PROMOTED_TEXT)));
}

void UIArenaRankingSlot::SetDefaultUI() {
    ShowRankPart();
    _goCrown->SetActive(false);
    ShowOwnRow();
    _buttonChallenge->GetNode().SetActive(false);
    _textScore->SetText(NO_VALUE);
    _goChangeTier->SetActive(false);
}

void UIArenaRankingSlot::SetUI(std::function<void()> action, bool needMoreButton) {
    DropFx();
    rankObj->SetActive(false);
    moreObj->SetActive(true);
    moreCallback = std::move(action);
    SetActive(needMoreButton);
}

void UIArenaRankingSlot::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

void UIArenaRankingSlot::OnClickTry(std::function<void()> action) {
    // Clearing comes first so that an empty action leaves the button without a handler, not with
    // that of the opponent the row showed before.
    _buttonChallenge->clicked.Clear();
    if (action) {
        _buttonChallenge->SetOnClick(this, std::move(action));
    }
}

void UIArenaRankingSlot::OnClickProfile(std::function<void()> action) {
    profileCallback = std::move(action);
}

void UIArenaRankingSlot::OnClickShowMore() {
    const DateTime now = Clock::Now();
    std::optional<DateTime>& last = *LastClickTime;
    if (!last) {
        // Puts the first click exactly one second after an imagined earlier one; the test below is
        // a strict "less than", so it passes.
        last = now - TimeSpan::FromSeconds(MORE_CLICK_SECONDS);
    }
    // The absolute value matters when the clock is set back: a gap of -10 seconds counts as 10 and
    // the click is accepted, where a signed gap would block clicks until the clock caught up.
    if (std::abs((now - *last).TotalSeconds()) < MORE_CLICK_SECONDS) {
        return;
    }
    // Only an accepted click moves the time. With clicks at 0, 0.6 and 1.1 seconds, the second is
    // dropped and the third passes, being measured from 0.
    last = now;
    if (moreCallback) {
        moreCallback();
    }
}

void UIArenaRankingSlot::DrawOwnPicture() {
    _profileIcon->SetUI(UserInfoManager::Instance().Character().GetAppearanceType(), nullptr);
}

}  // namespace ember

/*
 * Draws one row of a ranking list and switches it between two faces, a ranked player and a
 * show-more button. The two `SetUI` overloads choose the face, and each first drops the highlight
 * that the row had before. The rank stored by the player face later gives `ShowFx` its colour.
 * Clicks on show-more pass through a time limit held in a static member before the stored action
 * runs.
 */
#include "screens/battle_field/UIBattleFieldRankingSlot.h"

#include <cmath>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/rules/rankings/RankingData.h"
#include "screens/battle_field/RankGrades.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

using BattleFieldRankGrades::BadgeGradeOf;
using BattleFieldRankGrades::HighlightGradeOf;

constexpr TextId RANK_TEXT{10223};
constexpr const char* NO_RANK_TEXT = "-";
constexpr const char* HIGHLIGHT_EFFECT = "UI_Fx_Universal";
constexpr int FIRST_PLACE = 1;

}  // namespace

REGISTER_COMPONENT(UIBattleFieldRankingSlot);

void UIBattleFieldRankingSlot::Bind(Bindings& b) {
    b("ImageProfile", imageProfile);
    b("CrownObj", CrownObj);
    b("GradeImage", GradeImage);
    b("RankingtText", RankingtText);
    b("NameText", NameText);
    b("StageText", StageText);
    b("rankObj", rankObj);
    b("moreObj", moreObj);
    b("_buttonProfile", _buttonProfile);
    b.Handler("OnClickShowMore", &UIBattleFieldRankingSlot::OnClickShowMore);
}

void UIBattleFieldRankingSlot::SetUI(int rank, const UserRankingData& data) {
    // The row may be filled again for another player, so a highlight in the former rank's colour
    // must go first.
    RankingRows::DropRowFx(GetNode(), highlight);
    rankObj->SetActive(true);
    moreObj->SetActive(false);
    SetActive(true);
    ranking = rank;
    CrownObj->SetActive(rank == FIRST_PLACE);
    // Places count from 1. Rank 1 gets the crown and its number, rank 2 the number alone, and 0 or
    // a negative rank shows the dash.
    CommonUI::SetText(RankingtText, rank < FIRST_PLACE ? NO_RANK_TEXT : Localization::Dev(RANK_TEXT, rank));
    CommonUI::SetText(NameText, data.UserName);
    CommonUI::SetText(StageText, ToString(data.Value));
    CommonUI::SetGradeColor(GradeImage, BadgeGradeOf(rank));
    ResourceManager::SetSprite(imageProfile, ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(static_cast<PromotionType>(data.AppearanceType)));
}

void UIBattleFieldRankingSlot::SetUI(std::function<void()> action, bool needMoreButton) {
    RankingRows::DropRowFx(GetNode(), highlight);
    rankObj->SetActive(false);
    moreObj->SetActive(true);
    // The action replaces the former one even when the row stays hidden.
    moreCallback = std::move(action);
    SetActive(needMoreButton);
}

void UIBattleFieldRankingSlot::SetActive(bool active) {
    GetNode().SetActive(active);
}

void UIBattleFieldRankingSlot::OnClickShowMore() {
    const DateTime now = Clock::Now();
    // The first click has nothing to be measured against, so the last one is set exactly one limit
    // back: the difference is then 1 second, which is not below 1, and the click passes.
    if (!*LastClickTime) {
        LastClickTime = now - TimeSpan::FromSeconds(MORE_CLICK_SECONDS);
    }
    // The absolute value keeps a clock set back from blocking the button: after a jump of an hour
    // back the difference is -3600, which would stay under the limit for an hour, but 3600 passes.
    const auto sinceLast = static_cast<float>(std::abs((now - **LastClickTime).TotalSeconds()));
    if (sinceLast < MORE_CLICK_SECONDS) {
        return;
    }
    // Only accepted clicks move the time. With clicks at 0, 0.6 and 1.2 seconds the second is
    // ignored and the third passes, as it is measured from 0.
    LastClickTime = now;
    if (moreCallback) {
        moreCallback();
    }
}

void UIBattleFieldRankingSlot::ShowFx() {
    // Reads the rank kept by the player face, so that `SetUI` must come first.
    CommonUI::FlashRectangeFx(HIGHLIGHT_EFFECT, CommonUI::GetGradeColor(HighlightGradeOf(ranking)), GetNode(),
                              highlight);
}

void UIBattleFieldRankingSlot::OnClickProfile(std::function<void()> action) {
    _buttonProfile->ReplaceOnClick(this, std::move(action));
}

}  // namespace ember

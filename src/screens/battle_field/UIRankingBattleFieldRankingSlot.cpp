/*
 * Draws one entry of a battle field ranking and flashes it on request. Both SetUI overloads pass
 * their data to SetEntry, which decides whether the entry is the player's own and which place it
 * holds. It keeps both answers in `isMyRanking` and `ranking`, and ShowFx reads them to choose the
 * node and the color of the flash, so SetUI has to come before ShowFx.
 */
#include "screens/battle_field/UIRankingBattleFieldRankingSlot.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/battle_field/RankGrades.h"
#include "sdk/cloud/battle_field/BattleFieldRecords.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"
#include "session/QXVantelManager.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"

namespace ember {
namespace {

using BattleFieldRankGrades::BadgeGradeOf;
using BattleFieldRankGrades::HighlightGradeOf;

constexpr TextId RANK_TEXT{10223};
constexpr TextId OUTSIDE_TOP_TEN_TEXT{12412};
constexpr const char* NO_RANK_TEXT = "-";
constexpr const char* HIGHLIGHT_EFFECT = "UI_Fx_Universal";
constexpr int FIRST_PLACE = 1;
constexpr int LAST_NUMBERED_PLACE = 10;
constexpr int LOWEST_SCORE_RANKED = 1;

// Place 0 gives "-", places 1 to 10 give the numbered text, and from 11 on one common text
// replaces the number.
std::string RankTextOf(int rank) {
    if (rank < FIRST_PLACE) {
        return NO_RANK_TEXT;
    }
    if (rank > LAST_NUMBERED_PLACE) {
        return Localization::Dev(OUTSIDE_TOP_TEN_TEXT);
    }
    return Localization::Dev(RANK_TEXT, rank);
}

/// Against a boss the entries are troops, numbered by the troop's id.
int OwnIdOf(bool isBoss) {
    const QXVantelManager& session = QXVantelManager::Instance();
    return isBoss ? session.ShockTroopId() : session.CharacterId();
}

}  // namespace

REGISTER_COMPONENT(UIRankingBattleFieldRankingSlot);

void UIRankingBattleFieldRankingSlot::Bind(Bindings& b) {
    b("CrownObj", CrownObj);
    b("GradeImage", GradeImage);
    b("RankingText", RankingText);
    b("ValueText", ValueText);
    b("RankObj", RankObj);
    b("_goMyBackground", _goMyBackground);
    b("_imageMyGrade", _imageMyGrade);
    b("_buttonDetail", _buttonDetail);
}

void UIRankingBattleFieldRankingSlot::SetUI(int shownRanking, const vantel::BattleFieldRankingData& data,
                                            bool isBoss) {
    SetEntry(shownRanking, data.characterId, data.score, isBoss);
}

void UIRankingBattleFieldRankingSlot::SetUI(int shownRanking, const vantel::WorldBattleFieldRankingData& data,
                                            bool isBoss) {
    SetEntry(shownRanking, data.characterId, data.score, isBoss);
}

// The place comes from the caller, but the score can take it away: shownRanking 1 with score 0
// becomes place 0, which means no crown, the text "-" and the badge grade for 0. With score 1 the
// entry keeps place 1 and the crown.
void UIRankingBattleFieldRankingSlot::SetEntry(int shownRanking, int characterId, int score, bool isBoss) {
    isMyRanking = characterId == OwnIdOf(isBoss);
    _goMyBackground->SetActive(isMyRanking);
    RankObj->SetActive(true);
    // An entry that has not scored holds no place.
    ranking = score < LOWEST_SCORE_RANKED ? 0 : shownRanking;
    CrownObj->SetActive(ranking == FIRST_PLACE);
    RankingText->SetText(RankTextOf(ranking));
    ValueText->SetText(ToString(score, "N0"));
    // Taken from the corrected `ranking`, not from shownRanking, so the colors agree with the
    // text. Both images get the grade, whether or not the entry is the player's own.
    const int grade = BadgeGradeOf(ranking);
    CommonUI::SetGradeColor(GradeImage, grade);
    CommonUI::SetGradeColor(_imageMyGrade, grade);
}

void UIRankingBattleFieldRankingSlot::ShowFx() {
    // The flash of the last reveal goes first; a bind between reveals lets it run its moment out.
    if (highlightHost) {
        CommonUI::DropFlashFx(*highlightHost, highlight);
    }
    // The player's own entry flashes on its special background, any other on the whole slot.
    highlightHost = isMyRanking ? &*_goMyBackground : &GetNode();
    CommonUI::FlashRectangeFx(HIGHLIGHT_EFFECT, CommonUI::GetGradeColor(HighlightGradeOf(ranking)),
                              *highlightHost, highlight);
}

void UIRankingBattleFieldRankingSlot::OnClickDetail(std::function<void()> callback) {
    // Replaces the handler, so a slot bound again for another entry does not keep the callback of
    // the former one.
    _buttonDetail->ReplaceOnClick(this, std::move(callback));
}

}  // namespace ember

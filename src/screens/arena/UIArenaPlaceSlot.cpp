/*
 * Draws the part of a ranking row that both arenas share, in one of two modes: a place sent by the
 * server, or the player's own row without a place. Each mode drops the old highlight, sets the
 * rank and then fills the texts and the tint. The mode is kept in a flag, so a later redraw
 * repeats the own row and leaves a server place alone. The highlight is coloured by the rank last
 * set, so a row has to be filled before it is flashed.
 */
#include "screens/arena/UIArenaPlaceSlot.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/arena/ArenaRewardSlots.h"
#include "screens/boss_raids/UIRaidRankingInfoPopup.h"
#include "session/QXVantelManager.h"
#include "session/opponents/OpponentCalls.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"

namespace ember {
namespace {

constexpr TextId RANK_TEXT{10223};
constexpr TextId STAGE_TEXT{3838};
constexpr const char* NO_VALUE = "-";
constexpr const char* ROW_FX = "UI_Fx_Universal";
constexpr int PLAIN_GRADE = 1;
/// The top three rows are tinted, and the effect reaches one place further.
constexpr int TINTED_PLACES = 3;
constexpr int FX_PLACES = 4;

}  // namespace

void UIArenaPlaceSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("RankingtText", RankingtText);
    b("ServerText", ServerText);
    b("NameText", NameText);
    b("StageText", StageText);
}

void UIArenaPlaceSlot::SetRankingText() {
    // A negative rank means no place and is written as a dash.
    RankingtText->SetText(
        Localization::Dev(RANK_TEXT, _ranking < 0 ? std::string(NO_VALUE) : std::to_string(_ranking)));
}

void UIArenaPlaceSlot::Redraw() {
    // A highlight in flight is left to run.
    if (showsOwnRow) {
        DrawOwnRow();
        DrawOwnPicture();
    }
}

void UIArenaPlaceSlot::ShowPlace(const Place& place) {
    showsOwnRow = false;
    DropFx();
    // The server's rank 0 becomes place 1, and this one-based number is also what Ranking()
    // returns.
    _ranking = place.rank + 1;
    SetRankingText();
    ServerText->SetText(ArenaRewardSlots::ServerTag(place.serverId));
    // A bot is named by looking up its character id; the nickname sent with it is not used.
    NameText->SetText(
        place.isBot ? QXVantelManager::Instance().Of<OpponentCalls>().GetUserBotNameById(place.characterId)
                    : place.nickname);
    StageText->SetText(Localization::Dev(STAGE_TEXT, place.stage));
    CommonUI::SetGradeColor(GradeImage, ArenaRewardSlots::PlaceGrade(_ranking, TINTED_PLACES));
}

void UIArenaPlaceSlot::ShowOwnRow() {
    showsOwnRow = true;
    DropFx();
    DrawOwnRow();
    DrawOwnPicture();
}

void UIArenaPlaceSlot::DrawOwnRow() {
    // Set before the text is drawn, since SetRankingText reads it.
    _ranking = -1;
    SetRankingText();
    ServerText->SetText(ArenaRewardSlots::ServerTag(QXVantelManager::Instance().CharacterServer()));
    UserInfoManager& user = UserInfoManager::Instance();
    NameText->SetText(user.Account().GetUserName());
    StageText->SetText(Localization::Dev(STAGE_TEXT, user.Stages().GetNormalStageClearCount()));
    CommonUI::SetGradeColor(GradeImage, PLAIN_GRADE);
}

void UIArenaPlaceSlot::DropFx() {
    RankingRows::DropRowFx(GetNode(), highlight);
}

void UIArenaPlaceSlot::ShowFx() {
    CommonUI::FlashRectangeFx(ROW_FX,
                              CommonUI::GetGradeColor(ArenaRewardSlots::PlaceGrade(_ranking, FX_PLACES)),
                              GetNode(), highlight);
}

}  // namespace ember

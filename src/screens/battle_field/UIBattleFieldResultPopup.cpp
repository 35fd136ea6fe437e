/*
 * Shows the outcome of a fight and leads back to the adventure. Both `SetUI` overloads end in
 * `Fill`, which writes the texts and starts the reveal; once the lines and the button are out, the
 * reveal starts the countdown. The button and the end of the countdown both lead to
 * `OnConfirmBtnClick`, which reopens the field's panel if that is asked for and then leaves
 * through `GoToNormalStage`. The world flag set at the start chooses the title and later the
 * panel.
 */
#include "screens/battle_field/UIBattleFieldResultPopup.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/ports/BattleHud.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/stages/StageRules.h"
#include "screens/battle_field/UIBattleFieldPanel.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/DurationTexts.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/tasks/CtsHelper.h"
#include "ui/tasks/ResultCountdown.h"

namespace ember {
namespace {

constexpr TextId TITLE_TEXT{12605};
constexpr TextId WORLD_TITLE_TEXT{998008};
constexpr TextId RANK_TEXT{10223};
constexpr TextId OUT_OF_RANK_TEXT{12412};
constexpr const char* SCORE_FORMAT = "N0";
constexpr const char* BONUS_FORMAT = " (<color=#61D78A>+{0:N0}</color>)";
constexpr int RANKED_PLACES = 10;
constexpr int OUT_OF_RANK = -1;
constexpr double FIRST_SECONDS = 0.5;
constexpr double LINE_SECONDS = 0.2;

/// The player's place, or out of rank when a refused ranking left none.
template <class Ranking>
int RankOf(const std::optional<Ranking>& ranking) {
    // Covers both a ranking that is absent and one without an entry for the player. Places count
    // from 0 here, so 0 could not stand for out of rank.
    return ranking && ranking->myRanking ? ranking->myRanking->rank : OUT_OF_RANK;
}

}  // namespace

REGISTER_COMPONENT(UIBattleFieldResultPopup);

void UIBattleFieldResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textSubTitle", _textSubTitle);
    b("_textScore", _textScore);
    b("_textAttackTime", _textAttackTime);
    b("_textRank", _textRank);
    b("_goResultTexts", _goResultTexts);
    b("_textRemainTime", _textRemainTime);
    b("BtnObj", BtnObj);
    b.Handler("OnConfirmBtnClick", &UIBattleFieldResultPopup::OnConfirmBtnClick);
}

std::string UIBattleFieldResultPopup::TimeToStringMMSS(TimeSpan timeSpan) {
    return CommonUI::TimeToStringMMSS(timeSpan);
}

void UIBattleFieldResultPopup::SetUI(
    int64_t stageId, double score, int attackTime,
    const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache, double bonusScore) {
    FillFrom(false, stageId, score, attackTime, *cache, bonusScore);
}

void UIBattleFieldResultPopup::SetUI(
    int64_t stageId, double score, int attackTime,
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache, double bonusScore) {
    FillFrom(true, stageId, score, attackTime, *cache, bonusScore);
}

// Lets the two unrelated cache types share one path, as long as each offers the region, the name
// and the ranking. The flag is stored first because `Fill` reads it for the title.
template <class Cache>
void UIBattleFieldResultPopup::FillFrom(bool isWorld, int64_t stageId, double score, int attackTime,
                                        const Cache& cache, double bonusScore) {
    _isWorldBattleField = isWorld;
    Fill(stageId, score, attackTime, cache.RegionId(), cache.NameWithLevel(), RankOf(cache.RankingData()),
         bonusScore);
}

void UIBattleFieldResultPopup::Fill(int64_t stageId, double score, int attackTime, int regionId,
                                    const std::string& nameWithLevel, int rank, double bonusScore) {
    _stageId = stageId;
    // Rounded down before formatting, so that 1234.9 counts as 1234 and not as a point more.
    // `Score()` returns this whole number too.
    _score = std::floor(score);
    _textTitle->SetText(Localization::Dev(_isWorldBattleField ? WORLD_TITLE_TEXT : TITLE_TEXT,
                                          UIBattleFieldPanel::RegionName(regionId)));
    _textSubTitle->SetText(nameWithLevel);
    std::string scoreText = ToString(_score, SCORE_FORMAT);
    // A fight that added nothing shows the score alone, with no empty bonus behind it.
    if (bonusScore > 0) {
        scoreText += Format(BONUS_FORMAT, bonusScore);
    }
    _textScore->SetText(scoreText);
    _textAttackTime->SetText(TimeToStringMMSS(TimeSpan::FromSeconds(attackTime)));
    // The place counts from 0 and is shown from 1: 0 reads as 1 and 9 as 10, while 10 and -1 both
    // read as out of rank.
    const bool ranked = rank >= 0 && rank < RANKED_PLACES;
    _textRank->SetText(ranked ? Localization::Dev(RANK_TEXT, rank + 1) : Localization::Dev(OUT_OF_RANK_TEXT));
    // Filling the popup again starts the reveal over, in place of one still running.
    RestartRoutine(showRoutine, ShowRoutine());
}

Routine UIBattleFieldResultPopup::ShowRoutine() {
    _textTitle->GetNode().SetActive(true);
    for (const Ref<Node>& line : _goResultTexts) {
        line->SetActive(false);
    }
    BtnObj->SetActive(false);
    // The waits use real time, so a stopped or sped-up game does not change them. Three lines
    // would take 0.5 + 3 × 0.2 = 1.1 seconds until the button appears.
    co_await WaitSecondsRealtime(FIRST_SECONDS);
    for (const Ref<Node>& line : _goResultTexts) {
        line->SetActive(true);
        co_await WaitSecondsRealtime(LINE_SECONDS);
    }
    BtnObj->SetActive(true);
    // An earlier countdown is cancelled before its source is replaced, or it could still confirm
    // the popup while the new one runs.
    StopTimer();
    _timerCts.emplace();
    // Not awaited: the reveal ends here, and the countdown goes on until it runs out or its token
    // is cancelled. Starting it last gives the player the full limit with the button in view.
    Timer(_timerCts->Token());
}

Task<> UIBattleFieldResultPopup::Timer(CancellationToken token) {
    // The callback holds a bare `this`, so the countdown must not outlive the popup; closing and
    // leaving both cancel it.
    co_await ResultCountdown::CountDown(
        _textRemainTime, SharedData().battleFieldConstData->battleFieldResultTimeLimit,
        [this] { OnConfirmBtnClick(); }, token);
}

void UIBattleFieldResultPopup::StopTimer() {
    // A moved-from optional still counts as filled, so the reset is what marks that no countdown
    // is left. Calling this with none running is expected, as the reveal does so the first time.
    CtsHelper::CancelAndDispose(std::move(_timerCts));
    _timerCts.reset();
}

void UIBattleFieldResultPopup::OnClose() {
    StopTimer();
}

void UIBattleFieldResultPopup::OnConfirmBtnClick() {
    BattleHud::HideBattleFieldView();
    BattleHud::HideBattleFieldStopTimer();
    GameManager& game = GameManager::Instance();
    // The flag is used up here, so the panel is opened once for each time it is set.
    if (game.EndPanelOn) {
        if (_isWorldBattleField) {
            BattleHud::OpenWorldBattleFieldPanel(true, true);
        } else {
            BattleHud::OpenBattleFieldPanel(true, true);
        }
        game.EndPanelOn = false;
    }
    GoToNormalStage();
}

void UIBattleFieldResultPopup::GoToNormalStage() {
    // Stopped first, so that a countdown still running after a click on the button cannot confirm
    // a second time.
    StopTimer();
    // The fight may have left another time scale, and the adventure stage is entered at normal
    // speed.
    Time::SetTimeScale(1);
    GetNode().SetActive(false);
    UIEventManager::Call(
        UIEventType::EVENT_STAGE_SELECT,
        StageSelectEventData{UserInfoManager::Instance().Stages().GetPrevAdventureStageId(), true, 0});
}

}  // namespace ember

#include "screens/labyrinth/LabyrinthStateLines.h"

#include <algorithm>
#include <string>

#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/labyrinth/LabyrinthCaches.h"
#include "session/QXVantelManager.h"
#include "tables/wording/DurationTexts.h"

namespace ember {
namespace {

constexpr TextId ATTACK_IDLE_TEXT{15772};
constexpr TextId WAIT_TEXT{15773};
constexpr TextId DEFENSE_IDLE_TEXT{15774};
constexpr TextId DEFENDING_TEXT{22030};
constexpr TextId DEFENSE_COOL_DOWN_TEXT{22255};
constexpr TimeSpan ONE_SECOND = TimeSpan::FromSeconds(1);

void ShowCount(Node& box, Text& text, int count) {
    box.SetActive(count > 0);
    if (count > 0) {
        text.SetText(std::to_string(count));
    }
}

/// A countdown is written while time is left or while its condition holds. It has run out when its condition
/// still holds past the end: an empty time reads as now, and without the condition there is nothing to wait
/// for.
template <typename Write>
bool Countdown(bool condition, TimeSpan left, Write write) {
    if (left <= TimeSpan::Zero() && !condition) {
        return false;
    }
    // A server that still reports the wait past its end reads as no time left, never as less.
    write(std::max(left, TimeSpan::Zero()));
    return left < TimeSpan::Zero();
}

/// A wait is counted in whole seconds, so under one second left is no wait: the line then reads as it does
/// without one. As a countdown, it has run out when its condition still holds past the end.
template <typename Write>
bool Wait(bool condition, TimeSpan left, Write write) {
    if (left >= ONE_SECOND) {
        write(left);
    }
    return condition && left < TimeSpan::Zero();
}

/// What the two lines read while no countdown writes on them.
void WriteLinesWithoutCountdown(Text& defenseText, Text& attackText) {
    defenseText.SetText(Localization::Dev(DEFENSE_IDLE_TEXT));
    attackText.SetText(Localization::Dev(ATTACK_IDLE_TEXT));
    const std::shared_ptr<Player::StatusCache>& status = *Player::Labyrinth::LastStatusCache;
    if (status && status->HasData() && status->HasDefenderData() && status->DefenderStatus().gateId >= 0) {
        defenseText.SetText(Localization::Dev(DEFENDING_TEXT, status->GateNumber()));
    }
}

}  // namespace

void StateLineFields::Bind(Bindings& b) {
    b("_goDefenseDebuff", _goDefenseDebuff);
    b("_textDefenseText", _textDefenseText);
    b("_textDefenseDebuffCount", _textDefenseDebuffCount);
    b("_textDefenseRemainTime", _textDefenseRemainTime);
    b("_goAttackDebuff", _goAttackDebuff);
    b("_textAttackText", _textAttackText);
    b("_textAttackRemainTime", _textAttackRemainTime);
    b("_textAttackDebuffCount", _textAttackDebuffCount);
}

StateLineViews StateLineFields::Lines() const {
    return {_goDefenseDebuff, _textDefenseText, _textDefenseDebuffCount,
            _goAttackDebuff,  _textAttackText,  _textAttackDebuffCount};
}

StateTimerViews StateLineFields::Timers() const {
    return {_textDefenseText, _textDefenseRemainTime, _textAttackText, _textAttackRemainTime};
}

void GateStateFields::Bind(Bindings& b) {
    lines.Bind(b);
    b("_goDefenseState", _goDefenseState);
    b("_goAttackState", _goAttackState);
    b("_textDefenderCount", _textDefenderCount);
    b("_textAttackerCount", _textAttackerCount);
}

void GateStateFields::Show(const Player::LabyrinthGateCache& gate) const {
    const bool ownGate = IsOwnGate(gate);
    _goDefenseState->SetActive(ownGate);
    _goAttackState->SetActive(!ownGate);
    _textDefenderCount->SetText(std::to_string(gate.DefenderCount()));
    _textAttackerCount->SetText(std::to_string(gate.AttackerCount()));
    SetStateLines(lines.Lines());
}

bool IsOwnGate(const Player::LabyrinthGateCache& gate) {
    return gate.LanguageDivisionServerId() == QXVantelManager::Instance().CharacterServer();
}

void SetStateLines(const StateLineViews& views) {
    views.defenseDebuff->SetActive(false);
    views.attackDebuff->SetActive(false);
    WriteLinesWithoutCountdown(*views.defenseText, *views.attackText);
    const std::shared_ptr<Player::StatusCache>& status = *Player::Labyrinth::LastStatusCache;
    if (!status || !status->HasData()) {
        return;
    }
    if (status->HasDefenderData()) {
        ShowCount(*views.defenseDebuff, *views.defenseDebuffCount, status->DefenderDebuffCount());
    }
    ShowCount(*views.attackDebuff, *views.attackDebuffCount, status->AttackerDebuffCount());
}

bool TickStateLines(const StateTimerViews& views) {
    const auto hours = [](Text& text, TextId id) {
        return [&text, id](TimeSpan left) {
            text.SetText(Localization::Dev(id, CommonUI::TimeToStringHHMMSS(left)));
        };
    };
    const auto minutes = [](Text& text) {
        return [&text](TimeSpan left) { text.SetText(CommonUI::TimeToStringMMSS(left)); };
    };
    // A countdown that has ended leaves its line as it would be drawn afresh, whoever learnt of the end
    // first.
    WriteLinesWithoutCountdown(*views.defenseText, *views.attackText);
    bool passed = Wait(!Player::Labyrinth::CanDefenseAction(),
                       Player::Labyrinth::DefenseCoolDownEndTime() - TimeManager::ServerTimeKstNow(),
                       hours(*views.defenseText, DEFENSE_COOL_DOWN_TEXT));
    const std::shared_ptr<Player::StatusCache>& status = *Player::Labyrinth::LastStatusCache;
    if (!status || !status->HasData()) {
        return passed;
    }
    // The revival overwrites the cool-down on the defence line.
    passed =
        Wait(status->IsWaitRevival(), status->LeftTimeUntilBirth(), hours(*views.defenseText, WAIT_TEXT)) ||
        passed;
    passed = Wait(!status->CanAttack() && status->NamesAttackWait(), status->LeftTimeUntilAttackPossible(),
                  hours(*views.attackText, WAIT_TEXT)) ||
             passed;
    passed = Countdown(status->DefenderDebuffCount() > 0, status->LeftTimeUntilDefenderDebuffDecreas(),
                       minutes(*views.defenseRemainTime)) ||
             passed;
    passed = Countdown(status->AttackerDebuffCount() > 0, status->LeftTimeUntilAttackerDebuffDecreas(),
                       minutes(*views.attackRemainTime)) ||
             passed;
    return passed;
}

}  // namespace ember

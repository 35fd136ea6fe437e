#pragma once

#include "engine/async/Ref.h"

namespace ember {

namespace Player {
class LabyrinthGateCache;
}

class Bindings;
class Node;
class Text;

/// The player's defence and attack as every labyrinth screen shows them: a line each, and a box with the
/// debuff count.
struct StateLineViews {
    Ref<Node> defenseDebuff;
    Ref<Text> defenseText;
    Ref<Text> defenseDebuffCount;
    Ref<Node> attackDebuff;
    Ref<Text> attackText;
    Ref<Text> attackDebuffCount;
};

/// The texts that the countdowns of the defence and the attack write each second.
struct StateTimerViews {
    Ref<Text> defenseText;
    Ref<Text> defenseRemainTime;
    Ref<Text> attackText;
    Ref<Text> attackRemainTime;
};

/// The views of both lines, bound by the names that every labyrinth screen gives them in its template.
struct StateLineFields {
    Ref<Node> _goDefenseDebuff;
    Ref<Text> _textDefenseText;
    Ref<Text> _textDefenseDebuffCount;
    Ref<Text> _textDefenseRemainTime;
    Ref<Node> _goAttackDebuff;
    Ref<Text> _textAttackText;
    Ref<Text> _textAttackRemainTime;
    Ref<Text> _textAttackDebuffCount;

    void Bind(Bindings& b);
    StateLineViews Lines() const;
    StateTimerViews Timers() const;
};

/// What a gate popup shows of the player beside the gate: the player's lines, which of them applies to this
/// gate, and how many defend and attack it.
struct GateStateFields {
    StateLineFields lines;
    Ref<Node> _goDefenseState;
    Ref<Node> _goAttackState;
    Ref<Text> _textDefenderCount;
    Ref<Text> _textAttackerCount;

    void Bind(Bindings& b);
    /// The defence line on a gate of the player's own server, the attack line on another's.
    void Show(const Player::LabyrinthGateCache& gate) const;
};

/// Whether the gate stands on the player's own server, which the player defends rather than attacks.
bool IsOwnGate(const Player::LabyrinthGateCache& gate);

/// Which gate the player defends and the debuffs of both sides; without a status of the player, the idle
/// lines alone.
void SetStateLines(const StateLineViews& views);

/// One second of the defence cool-down, the revival, the next attack and both debuffs' decreases. True when
/// one of them has run past its end, so that the screen fetches the state again.
bool TickStateLines(const StateTimerViews& views);

}  // namespace ember

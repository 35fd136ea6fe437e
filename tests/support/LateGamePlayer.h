#pragma once

namespace ember {

class PlayerState;

/// What a late-game player owns, made through the rules from the shipped tables: a high level, every stage
/// cleared, copies of every summon, some of every item, and the given number of equipment pieces, with some
/// of each kind put on. The rules' own random source decides the upgrades, so seed it first for the same
/// player each time.
struct LateGamePlayer {
    int level = 1000;
    int pieceCount = 2000;
    int copiesOfEach = 10;

    void PlayToTheEnd(PlayerState& player) const;

private:
    void GiveOneOfEverySummon(PlayerState& player) const;
    void GiveItems(PlayerState& player) const;
    void EquipSome(PlayerState& player) const;
};

/// What a program needs before `PlayToTheEnd`, when no test fixture has done it: the shipped tables and
/// texts.
void LoadShippedGame();

}  // namespace ember

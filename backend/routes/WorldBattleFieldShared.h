#pragma once

#include <optional>
#include <vector>

#include "backend/framework/Call.h"
#include "backend/routes/BattleFields.h"
#include "backend/routes/FlagBattles.h"
#include "sdk/cloud/world_battle_field/WorldBattleFieldRecords.h"

// What the world battle field's map, its rankings and its rewards share.

namespace ember::backend::WorldBattleFields {

int ServerOf(Context& context, int characterId);
/// The servers of the group, at most `GROUP_SIZE` of those the world has.
std::vector<int> ServersOf(int group);
int GroupOfCharacter(Context& context, int characterId);

/// Plays the caller's group's map up to the clock.
void AdvanceFor(Call& call);
/// The group that the query names, which must be the caller's own; -1 is a game that holds no season yet.
int QueryGroup(Call& call);

/// The season on show: the running one, or during the settlement the one that has just ended.
int ShownSeason(Context& context);
struct SeasonTimes {
    DateTime start;
    DateTime end;
};

/// When the season runs, up to its settlement.
SeasonTimes TimesOf(Context& context, int season);
/// A season that has ended and whose rewards the character has not collected.
struct WaitingReward {
    int season = 0;
    int group = 0;
    int server = 0;
    /// What its monster fights added up to; 0 for a character that fought only for flags.
    int score = 0;
};

/// The oldest season in which the character scored against monsters or took a place on a side of the flag
/// fights, and whose rewards it has not collected.
std::optional<WaitingReward> WaitingSeason(Context& context, int characterId);
/// Marks the season's rewards collected; a character that fought only for flags gets a row of no score.
void MarkRewarded(Context& context, int characterId, const WaitingReward& reward);
/// The character's place on a side of the group's flag fights in the season, or -1 when it has none there.
int FlagPlaceOf(Context& context, int characterId, int group, int season, FlagBattles::Side side);
/// The season's flag fights of the group on one side, best first.
std::vector<FlagBattles::Standing> FlagStandings(Context& context, int group, int season,
                                                 FlagBattles::Side side);

std::optional<Row> MonsterRowOf(Context& context, int group, int monster);
vantel::WorldBattleFieldMonsterDto MonsterOf(Context& context, const Row& row, int characterId);

/// The character's place among the monster's fighters, counted from 0.
int RankOf(Context& context, int monster, int characterId, int score);
/// The character's score among all the monster's fighters and its place there.
BattleFields::OwnPlace OwnPlaceOf(Context& context, int monster, int characterId);
/// A score as the boards show it, within what an int holds.
int BoardScore(double score);

}  // namespace ember::backend::WorldBattleFields

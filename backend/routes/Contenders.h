#pragma once

#include <string>
#include <vector>

#include "backend/framework/Context.h"
#include "sdk/cloud/arena/ArenaRecords.h"
#include "tables/mail/MailBundleDto.h"
#include "tables/shared/SharedTable.h"

namespace ember::vantel {
struct ArenaScoreRuleData;
}

/// What the arenas and the content shops share: who a character is to another player, the Korean day that
/// resets the tries, and the mail bundles that pay rewards and products.
namespace ember::backend::Contenders {

/// Midnight in Korea, as UTC, of the day that holds the time.
DateTime KoreanDayStart(DateTime utc);

bool IsGenerated(int characterId);

/// The best stage that the character's saves claim, or that a generated character has reached.
int StageOf(Context& context, int characterId);
double PowerOf(Context& context, int characterId);

/// The entries of a row of `mailBundleData`: each of a group, or the one of a single bundle. None for an id
/// that the table does not have.
std::vector<vantel::MailBundleDto> BundleItems(Context& context, int mailBundleId);

/// Sends each entry of the bundle as a mail, `times` over.
void MailBundle(Context& context, int characterId, int mailBundleId, const std::string& tag, int times = 1);

/// The points that the attacker of a fight wins or loses: by the rule of the largest difference at or below
/// the defender's lead, or the first rule when none is that low. The defender moves the other way.
int AttackerChange(const vantel::Table<vantel::ArenaScoreRuleData>& rules, int attackerPoint,
                   int defenderPoint, bool attackerWon);

/// A finished fight of either arena, as one of its two sides saw it. The two arenas keep their fights in rows
/// of the same columns.
vantel::ArenaBattleRecordDto RecordOf(Context& context, const Row& fight, int characterId);

}  // namespace ember::backend::Contenders

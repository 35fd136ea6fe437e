/*
 * Audits gold, brisk coins and red gems over the player copies in userDataList. Each audit clears
 * the shared row list, adds a row for each player that qualifies and shows the list, and all but
 * one also write a text file. Gold and brisk coins work in pairs: an export writes one "key
 * amount" line per player, and the matching compare, run later on newer data, reads that file back
 * and lists the gains. The file of an export must therefore exist before its compare runs. The red
 * gem audit needs no earlier file and works out a refund from a single load.
 */
#include <unordered_map>

#include "core/log/DebugWrapper.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/platform/Files.h"
#include "player/rules/skills/SkillRules.h"
#include "tables/GameVariables.h"
#include "tools/dev/audit/DatabaseDataTool.h"

namespace ember {
namespace {

// An export and its compare share one of these names, so the file that one writes is the file that
// the other reads.
constexpr std::string_view GOLD_FILE = "user_add_gold_data.txt";
constexpr std::string_view GOLD_DIFF_FILE = "user_gold_diff_data.txt";
constexpr std::string_view BRISKCOIN_FILE = "user_add_briskcoin.txt";
constexpr std::string_view BRISKCOIN_DIFF_FILE = "user_briskcoin_diff_data.txt";
constexpr std::string_view REFUND_FILE = "return_bluegem_list.txt";

/// Gold is earned fifteen at a time by the stage's drops, so a gain counts in drops.
constexpr Decimal GOLD_PER_DROP = 15;
constexpr int64_t BRISKCOIN_IDS[] = {GameVariables::BriskCoinId, GameVariables::BriskCoinId2,
                                     GameVariables::BriskCoinId3, GameVariables::BriskCoinId4};
/// Red gems that the passes grant of themselves.
constexpr Decimal MONTHLY_PASS_RED_GEMS = 2500;
constexpr Decimal AD_PASS_RED_GEMS = 500;
/// Blue gems given back for each red gem spent.
constexpr Decimal BLUE_GEMS_PER_RED_GEM = 2.78_m;
/// The places of the rate, which a refund keeps even when they are zeros.
constexpr std::string_view REFUND_FORMAT = "{0:F2}";

bool IsZero(Decimal amount) {
    return (amount <=> Decimal()) == 0;
}

const UserActivityLogData* ActivityLogOf(const DatabaseDataToolUserData& user, ActivityType type) {
    return user.activityLogGroupInfo.ActivityLogMap.Find(type);
}

// Adds the gained totals of the four ids as one currency: 10 under one id and 5 under another give
// 15. An id that the player never gained adds nothing.
Decimal BriskCoinTotalOf(const DatabaseDataToolUserData& user) {
    Decimal total;
    for (const int64_t id : BRISKCOIN_IDS) {
        if (const Decimal* amount = user.activityLogGroupInfo.AddedTotalItemMap.Find(id)) {
            total += *amount;
        }
    }
    return total;
}

// A missing key and an empty one both count as none.
bool HasAuthKey(const DatabaseDataToolUserData& user) {
    return user.userSubDataInfo.AuthKey && !user.userSubDataInfo.AuthKey->empty();
}

const std::string& AuthKeyOf(const DatabaseDataToolUserData& user) {
    // The result is a reference, so the empty fallback has to outlive the call.
    static const std::string NONE;
    return user.userSubDataInfo.AuthKey ? *user.userSubDataInfo.AuthKey : NONE;
}

// The two grants add up: a player with both passes gets 2500 + 500 = 3000. A bought time of zero
// means no monthly pass.
Decimal PassRedGems(const UserSubInfo& subData) {
    Decimal granted;
    if (subData.MonthlyPassBoughtTimeTick > 0) {
        granted += MONTHLY_PASS_RED_GEMS;
    }
    if (subData.IsAdPassActivated) {
        granted += AD_PASS_RED_GEMS;
    }
    return granted;
}

/// What the player paid to open skill slots before their level opened them.
Decimal EarlySkillSlotRedGems(const DatabaseDataToolUserData& user) {
    const int level = user.userStatInfo.Level;
    // A level that already reaches the opening level of the slot at OpenedSkillSlotIndex means
    // that nothing is counted as paid early.
    if (level >= SkillRules::GetSkillSlotOpenLevel(user.userSubDataInfo.OpenedSkillSlotIndex)) {
        return 0;
    }
    Decimal paid;
    for (int slot = 0; slot < GameVariables::MaxEquippedSkillCount; ++slot) {
        if (SkillRules::GetSkillSlotOpenLevel(slot) > level) {
            paid += SkillRules::GetSkillSlotOpenCost(slot);
        }
    }
    return paid;
}

Decimal HeldRedGems(const DatabaseDataToolUserData& user) {
    const UserItemInfo* gems = user.itemMap.Find(GameVariables::GemItemId);
    return gems != nullptr ? gems->Count : Decimal();
}

}  // namespace

void DatabaseDataTool::ExportUserGoldDataList() {
    ClearRows();
    for (const auto& data : userDataList) {
        const UserActivityLogData* gold = ActivityLogOf(*data, ActivityType::ADDED_GOLD_COUNT);
        if (!IsCheater(*data) && gold != nullptr) {
            // The text is the exact line of the file, in the form that ReadAmounts takes apart.
            // The value stays 0 because these rows are not sorted and keep the load order.
            AddRow(data, 0, AuthKeyOf(*data) + " " + gold->ActivityValue.ToString());
        }
    }
    // The rows underneath are replaced, so the list must not go on showing the last audit's.
    ShowRows();
    Files::Write(OutputPathOf(GOLD_FILE), RowTexts());
}

void DatabaseDataTool::CompareUserGoldData() {
    // The file is read before the rows are cleared, so a damaged one throws and leaves the
    // previous list in place.
    const std::unordered_map<std::string, Decimal> exported = ReadAmounts(GOLD_FILE);
    ClearRows();
    for (const auto& data : userDataList) {
        const auto earlier = exported.find(AuthKeyOf(*data));
        const UserActivityLogData* gold = ActivityLogOf(*data, ActivityType::ADDED_GOLD_COUNT);
        // A player who is missing from the earlier export is left out, as there is no amount to
        // measure the gain from.
        if (!IsCheater(*data) && earlier != exported.end() && gold != nullptr) {
            // With 300 gold exported and 450 now, the gain is 150 / 15 = 10 drops. A gain of zero
            // still makes a row.
            AddRow(data, (gold->ActivityValue - earlier->second) / GOLD_PER_DROP);
        }
    }
    ShowSortedRows();
    WriteDifferences(GOLD_DIFF_FILE);
}

void DatabaseDataTool::ExportUserBriskCoinDataList() {
    ClearRows();
    for (const auto& data : userDataList) {
        if (!HasAuthKey(*data) || IsCheater(*data)) {
            continue;
        }
        const Decimal total = BriskCoinTotalOf(*data);
        // Players who never gained a coin are not exported, so the later compare passes them over
        // too.
        if (total > 0) {
            AddRow(data, 0, AuthKeyOf(*data) + " " + total.ToString());
        }
    }
    // The rows underneath are replaced, so the list must not go on showing the last audit's.
    ShowRows();
    Files::Write(OutputPathOf(BRISKCOIN_FILE), RowTexts());
}

void DatabaseDataTool::CompareUserBriskCoinData() {
    const std::unordered_map<std::string, Decimal> exported = ReadAmounts(BRISKCOIN_FILE);
    ClearRows();
    for (const auto& data : userDataList) {
        const auto earlier = exported.find(AuthKeyOf(*data));
        if (!HasAuthKey(*data) || IsCheater(*data) || earlier == exported.end()) {
            continue;
        }
        const Decimal total = BriskCoinTotalOf(*data);
        // Only a total of exactly zero is left out. The difference is in coins, not divided as the
        // gold one is.
        if (!IsZero(total)) {
            AddRow(data, total - earlier->second);
        }
    }
    ShowSortedRows();
    WriteDifferences(BRISKCOIN_DIFF_FILE);
}

// Shows the totals themselves, greatest first, and writes no file. A player without an auth key is
// listed too, unlike in the export.
void DatabaseDataTool::OnAddedBriskcoinData() {
    ClearRows();
    for (const auto& data : userDataList) {
        const Decimal total = BriskCoinTotalOf(*data);
        if (!IsCheater(*data) && total > 0) {
            AddRow(data, total);
        }
    }
    ShowSortedRows();
}

void DatabaseDataTool::CalcPureUsedRedgem_220325() {
    ClearRows();
    for (const auto& data : userDataList) {
        const UserActivityLogData* gained = ActivityLogOf(*data, ActivityType::ADDED_RED_GEM_COUNT);
        const Decimal added = gained != nullptr ? gained->ActivityValue : Decimal();
        // No recorded gain leaves nothing to subtract from, so the player is passed over early.
        if (IsZero(added)) {
            continue;
        }
        const Decimal passes = PassRedGems(data->userSubDataInfo);
        const Decimal slots = EarlySkillSlotRedGems(*data);
        const Decimal held = HeldRedGems(*data);
        // What was gained, less what the passes granted, what early slots cost and what is still
        // held. With 5000 gained, a monthly pass, no early slots and 1500 held, 5000 - 2500 - 0 -
        // 1500 = 1000 counts as spent.
        const Decimal spent = added - passes - slots - held;
        if (spent > 0) {
            // Continuing that example, 1000 spent gives 1000 * 2.78, written as 2780.00.
            const Decimal refund = spent * BLUE_GEMS_PER_RED_GEM;
            // The row is sorted by the refund but displays this text, since a row's text takes
            // precedence over its number.
            AddRow(data, refund,
                   "a: " + added.ToString() + " u: " + passes.ToString() + " s: " + slots.ToString() +
                       " o: " + held.ToString() + "[return bluegem: " + Format(REFUND_FORMAT, refund));
        }
    }
    ShowSortedRows();
    DebugWrapper::Log("소급 적용 대상자 : " + std::to_string(sortedUserDataList.size()) + "명");
    std::vector<std::string> lines;
    for (const DatabaseDataToolSlotData& row : sortedUserDataList) {
        // This list separates key and amount by a comma, so it is not in the form that ReadAmounts
        // accepts.
        lines.push_back(AuthKeyOf(*row.userData) + "," + Format(REFUND_FORMAT, row.Value));
    }
    // This file goes to the working folder, while the other audits write to the tool's output
    // folder.
    Files::Write(folders.workingFolder + "/" + std::string(REFUND_FILE), Join("\n", lines));
}

// Turns each "key amount" line into a map entry, so "abc 120" gives 120 under "abc". Further words
// on a line are ignored. One bad line rejects the whole file, so a compare never runs on part of
// an export.
std::unordered_map<std::string, Decimal> DatabaseDataTool::ReadAmounts(std::string_view fileName) const {
    const std::string path = OutputPathOf(fileName);
    std::unordered_map<std::string, Decimal> amounts;
    for (const std::string& line : Split(Files::Read(path), '\n')) {
        const std::vector<std::string> parts = Split(line, ' ');
        const std::optional<Decimal> amount = parts.size() >= 2 ? Decimal::TryParse(parts[1]) : std::nullopt;
        if (!amount) {
            throw ParseError("The line \"" + line + "\" of " + path + " is no auth key and amount");
        }
        // emplace keeps the first amount when the key is already there, so its result is checked
        // rather than one of two amounts being chosen silently.
        if (!amounts.emplace(parts[0], *amount).second) {
            throw ParseError("The auth key " + parts[0] + " is twice in " + path);
        }
    }
    return amounts;
}

// Takes the rows from the sorted list, so the file has the order shown on screen and
// ShowSortedRows has to run first.
void DatabaseDataTool::WriteDifferences(std::string_view fileName) const {
    std::vector<std::string> lines;
    for (const DatabaseDataToolSlotData& row : sortedUserDataList) {
        lines.push_back(AuthKeyOf(*row.userData) + " " + row.Value.ToString());
    }
    Files::Write(OutputPathOf(fileName), Join("\n", lines));
}

}  // namespace ember

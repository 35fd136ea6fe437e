/*
 * Turns a chat record into what the reader sees. System kinds arrive as comma-separated
 * parameters, and the Migration functions rebuild their msg from paramStrings, looking names up in
 * the tables and the player models. GetFullMsg and GetMinimizeMsg then put msg, the sender's label
 * and the servers into the form that the chat type's row gives for own or others' lines, so a
 * rebuild has to come before them. Words that players chose go through PlainWords wherever they
 * are set among colour tags, so that their own tags are not taken as markup.
 */
#include "player/models/chat/ChatLines.h"

#include <utility>

#include "core/texts/Localization.h"
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "engine/graphics/text/Markup.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/beast_demon/BeastDemonCache.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/carriage/CarriageCache.h"
#include "player/models/ego/Ego.h"
#include "player/models/ego/EgoCache.h"
#include "player/models/orbs/Orb.h"
#include "player/models/orbs/OrbCache.h"
#include "player/models/soul/Soul.h"
#include "player/models/soul/SoulCache.h"
#include "player/models/wing/Wing.h"
#include "player/models/wing/WingCache.h"
#include "player/rules/account/AccountRules.h"
#include "session/QXVantelManager.h"
#include "session/chat/ChatFilterSystem.h"
#include "tables/GameTables.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Lookup.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/SharedRowTexts.h"

namespace ember::ChatLines {
namespace {

using vantel::ChatDto;
using vantel::ChatType;
using enum vantel::ChatType;
using Prefab = ChatDto::PrefabMessageType;

constexpr TextId PVP_RESULT_TEXT{12224};
constexpr TextId HELP_REQUEST_TEXT{12347};
constexpr const char* OWN_NAME_COLOR = "#4BE070";
constexpr const char* SERVER_FORM = "S{0:D4}";
// The rebuilds read parts[0] to parts[2] without a further check, so a shorter list must be turned
// away first.
constexpr size_t LEAST_PARAMETERS = 3;

// Throws for a chat type without a row, so both message texts need one for every kind; GetName
// needs it only for the kinds labelled by their row.
const vantel::ChatTypeData& StaticData(const ChatDto& line) {
    const auto* row = SharedData().chatTypeData.Find(&vantel::ChatTypeData::chatType, line.chatType);
    if (!row) {
        throw KeyNotFoundError(Format("The chat type {0} has no row", line.chatType));
    }
    return *row;
}

bool IsLabelledByKind(ChatType type) {
    return type == ServerSystem || type == WorldSystem || type == ServerNotice || type == WorldNotice;
}

bool HasColouredName(ChatType type) {
    return type == PVPServer || type == PVPGuild || type == HelpServer || type == HelpGuild ||
           type == HelpShockTroop;
}

// Reads paramStrings and not msg, so a rebuild can be repeated after msg has been replaced. The
// positions hold only while no value contains a comma.
std::vector<std::string> ParametersOf(const ChatDto& line) {
    return Split(line.paramStrings, ',');
}

std::string Coloured(std::string_view color, std::string_view text) {
    return Format("<color={0}>{1}</color>", color, text);
}

/// A player's name, or other words a player chose, in a colour: drawn as written, tags and all.
std::string ColouredWords(std::string_view color, std::string_view words) {
    return Coloured(color, PlainWords(words));
}

std::string MessageOf(const ChatDto& line) {
    return DrawnWords(line, line.msg);
}

// The row's form picks from six places: {0} the message, {1} the sender's label, {2} the kind's
// name, {3} and {4} the sending and receiving servers, {5} the receiver's nickname. A new argument
// must go at the end, or the forms in the table would point at the wrong values.
std::string FormatMsg(const ChatDto& line, const std::string& form) {
    const vantel::ChatTypeData& row = StaticData(line);
    const std::string text = Format(form, MessageOf(line), GetName(line), Localization::Dev(row.lmk),
                                    ToServerFormString(line.fromServerId),
                                    ToServerFormString(line.toServerId), PlainWords(line.toNickname));
    return GameExtensions::GetColorChatMessageByChatType(line.chatType, text);
}

// A regular member holds position 0; only a news line without a role carries a negative one.
bool NamesARole(int position) {
    return position >= 0;
}

/// The guild's roles go by their place in the table, clamped to it.
std::string GuildRoleText(int position) {
    // With four roles, position 9 gives the last one. An empty table is answered before the
    // clamping, which needs at least one entry.
    const auto& roles = SharedData().guildRoleData;
    return !NamesARole(position) || roles.empty() ? "" : Localization::Dev(roles.Clamped(position).lmk);
}

std::string ShockTroopRoleText(int position) {
    if (!NamesARole(position)) {
        return "";
    }
    // Unlike the guild's, these roles are matched by their type and not by their place, so an
    // unknown position gives an empty role and not the nearest one.
    const auto* role = SharedData().shockTroopsRoleData.Find(&vantel::ShockTroopsRoleData::roleType,
                                                             static_cast<vantel::GuildMemberRole>(position));
    return role ? Localization::Dev(role->lmk) : "";
}

/// The form is any text id that the sender chose; one that wants more than a name and a role is no news.
std::string GroupNewsText(int form, std::string_view name, const std::string& role) {
    try {
        return Localization::Dev(TextId{form}, PlainWords(name), role);
    } catch (const FormatError&) {
        return "";
    }
}

// The parameters are a name, a text id and a position. "Ann,500,0" fills text 500 with Ann and the
// role for 0; "Ann,500,-1" still gives the text, with an empty role; "Ann,500" or a text id that
// is not a number empties the message. Guild and troop news differ only in the roleText passed in.
ChatDto& MigrateGroupNews(ChatDto& line, std::string (*roleText)(int)) {
    const std::vector<std::string> parts = ParametersOf(line);
    const std::optional<int> form = parts.size() >= LEAST_PARAMETERS ? TryParseInt(parts[1]) : std::nullopt;
    const std::optional<int> position =
        parts.size() >= LEAST_PARAMETERS ? TryParseInt(parts[2]) : std::nullopt;
    line.msg = form && position ? GroupNewsText(*form, parts[0], roleText(*position)) : "";
    return line;
}

constexpr const char* UPGRADED_ITEM_FORM = "<color={0}>+{1} {2}</color>";
constexpr size_t ITEM_NOTICE_PARAMETERS = 4;

using Kind = vantel::VantelSummonItemType;

/// The found thing's name in its colour; absent when the tables or models lack it.
template <class Row>
std::optional<std::string> RowName(const Row* row, const std::string& color) {
    return row ? std::optional(Coloured(color, CommonUI::NameOf(row))) : std::nullopt;
}

// Works for any model whose map holds shared caches by id. The colour comes from the cache's own
// grade, so the notice row's colour plays no part for these kinds.
template <class IdMap>
std::optional<std::string> CacheName(IdMap& caches, int64_t id) {
    // The caches go by int; a wider id from another player's line names nothing, not its low bits.
    if (!std::in_range<int>(id)) {
        return std::nullopt;
    }
    const auto* found = caches->Find(static_cast<int>(id));
    // An id without an entry and an entry that holds no cache are both treated as not found.
    if (!found || !*found) {
        return std::nullopt;
    }
    const auto& cache = **found;
    return Coloured("#" + CommonUI::GetGradeColor(cache.Grade()).ToHexRgba(), cache.Name());
}

// An absent result makes the caller empty the message. The colour is used for items and the other
// table rows only; the kinds kept in player models bring their own.
std::optional<std::string> FoundName(Kind kind, int64_t id, const std::vector<std::string>& parts,
                                     const std::string& color) {
    switch (kind) {
        case Kind::ITEM: {
            // Only items need the fourth parameter. With "Ann,kind,id,7" the name is written after
            // "+7"; without a readable upgrade the item counts as not found, even if its row
            // exists.
            const std::optional<int> upgrade =
                parts.size() >= ITEM_NOTICE_PARAMETERS ? TryParseInt(parts[3]) : std::nullopt;
            if (!upgrade || !GameTables::ItemInfoTable().TryGetValue(id)) {
                return std::nullopt;
            }
            return Format(UPGRADED_ITEM_FORM, color, *upgrade, CommonUI::GetItemName(id));
        }
        case Kind::DOLL:
            return RowName(GameTables::DollInfoTable().TryGetValue(id), color);
        case Kind::RUNE:
            return RowName(GameTables::RuneInfoTable().TryGetValue(id), color);
        case Kind::SKILL:
            return RowName(GameTables::SkillInfoTable().TryGetValue(id), color);
        case Kind::PHANTOM:
            return RowName(GameTables::PhantomInfoTable().TryGetValue(id), color);
        case Kind::SOUL:
            return CacheName(Player::Soul::SoulIdMap, id);
        case Kind::WING:
            return CacheName(Player::Wing::WingIdMap, id);
        case Kind::EGO:
            return CacheName(Player::Ego::EgoIdMap, id);
        case Kind::CARRIAGE:
            return CacheName(Player::Carriage::CarriageIdMap, id);
        case Kind::ORB:
            return CacheName(Player::Orb::OrbIdMap, id);
        case Kind::BEASTDEMON:
            return CacheName(Player::BeastDemon::BeastDemonIdMap, id);
        default:
            return std::nullopt;
    }
}

}  // namespace

ChatDto MakeChatDto(ChatDto line) {
    if (vantel::CarriesParameters(line.chatType)) {
        // The copy keeps the raw parameters, since a rebuild overwrites msg with the finished
        // text.
        line.paramStrings = line.msg;
    }
    line.friendCode = UserInfoManager::Instance().Account().FriendCode().value_or("");
    return line;
}

bool IsFromMe(const ChatDto& line) {
    // Either match is enough: the same nickname or the same character id makes the line the
    // reader's own.
    return UserInfoManager::Instance().Account().GetUserName() == line.fromNickname ||
           QXVantelManager::Instance().CharacterId() == line.fromCharacterId;
}

bool IsBlockShow(const ChatDto& line) {
    return line.isBlock && !IsFromMe(line);
}

std::string GetName(const ChatDto& line) {
    if (HasColouredName(line.chatType)) {
        return ColouredWords(IsFromMe(line) ? OWN_NAME_COLOR : "white", line.fromNickname);
    }
    if (IsLabelledByKind(line.chatType)) {
        const vantel::ChatTypeData& row = StaticData(line);
        return Coloured(row.hexColorKey, Localization::Dev(row.lmk));
    }
    // A typed kind's name is escaped because a player chose it; for the remaining kinds it is
    // returned as it came, so markup in it takes effect.
    return vantel::IsUserChatType(line.chatType) ? PlainWords(line.fromNickname) : line.fromNickname;
}

std::string GetFullMsg(const ChatDto& line) {
    const vantel::ChatTypeData& row = StaticData(line);
    return FormatMsg(line, IsFromMe(line) ? row.detailMsgMineForm : row.detailMsgOtherForm);
}

std::string GetMinimizeMsg(const ChatDto& line) {
    const vantel::ChatTypeData& row = StaticData(line);
    return FormatMsg(line, IsFromMe(line) ? row.miniMsgMineForm : row.miniMsgOtherForm);
}

Prefab PrefabType(const ChatDto& line) {
    switch (line.chatType) {
        case Server:
        case Whisper:
        case Guild:
        case World:
        case ShockTroop:
        case PVPServer:
        case PVPGuild:
            return IsFromMe(line) ? Prefab::MyMessage : Prefab::OtherMessage;
        case HelpServer:
        case HelpGuild:
        case HelpShockTroop:
            return IsFromMe(line) ? Prefab::MyMessage : Prefab::HelpMessage;
        case ServerSystem:
        case ServerNotice:
        case GuildSystem:
        case ShockTroopSystem:
            return Prefab::SystemMessage;
        // A kind without a case here is drawn as another's message, even when IsFromMe would hold.
        default:
            return Prefab::OtherMessage;
    }
}

ChatDto& ChangeFilterBannedMessage(ChatDto& line) {
    if (vantel::IsUserChatType(line.chatType)) {
        // Only msg is masked; paramStrings and the names stay as they came.
        line.msg = ChatFilterSystem::MaskBannedWords(line.msg);
    }
    return line;
}

// The parameters are the finder, the kind, the id and, for items, the upgrade. There are two ways
// to fail: before the notice row and the id are known, the line is returned unchanged; after that,
// a find without a name sets msg to an empty string.
ChatDto& MigrationSystemDto(ChatDto& line) {
    const std::vector<std::string> parts = ParametersOf(line);
    if (parts.size() < LEAST_PARAMETERS) {
        return line;
    }
    const std::optional<int> kind = TryParseInt(parts[1]);
    const std::optional<int64_t> id = TryParseInt64(parts[2]);
    // The number comes from the line and may match no known kind. Only one with a notice row goes
    // on, and FoundName's default answers a kind that has a row but no lookup.
    const auto* row = kind ? SharedData().chatItemNoticeData.Find(&vantel::ChatItemNoticeData::noticeType,
                                                                  static_cast<Kind>(*kind))
                           : nullptr;
    if (!row || !id) {
        return line;
    }
    // Only the first colour key is used, and a row without any gives an empty colour.
    const std::string color = row->colorKeys.empty() ? "" : row->colorKeys.front();
    const std::optional<std::string> found = FoundName(static_cast<Kind>(*kind), *id, parts, color);
    // The row's text takes the finder as its first argument and the coloured find as its second.
    line.msg = found ? Localization::Dev(row->msgFormLmk, ColouredWords("cyan", parts[0]), *found) : "";
    return line;
}

ChatDto& MigrationGuildSystemDto(ChatDto& line) {
    return MigrateGroupNews(line, GuildRoleText);
}

ChatDto& MigrationShockTroopSystemDto(ChatDto& line) {
    return MigrateGroupNews(line, ShockTroopRoleText);
}

// The parameters are one fighter, the defender and the winner, all by name. The winner is drawn in
// the colour that the same name has earlier in the text: "Ann,Bob,Bob" gives Ann in cyan and Bob
// in white both times, while "Ann,Bob,Ann" ends with Ann in cyan.
ChatDto& MigrationPVPSystemDto(ChatDto& line) {
    const std::vector<std::string> parts = ParametersOf(line);
    if (parts.size() < LEAST_PARAMETERS) {
        line.msg.clear();
        return line;
    }
    const std::string& defender = parts[1];
    const std::string& winner = parts[2];
    line.msg =
        Localization::Dev(PVP_RESULT_TEXT, ColouredWords("cyan", parts[0]), ColouredWords("white", defender),
                          ColouredWords(winner == defender ? "white" : "cyan", winner));
    return line;
}

// Uses the first and third parameters; the second is not read but still has to be there.
// "Ann,x,Ogre" puts "[Ogre]" in red as the text's first argument and Ann in cyan as its second.
ChatDto& MigrationHelpSystemDto(ChatDto& line) {
    const std::vector<std::string> parts = ParametersOf(line);
    if (parts.size() < LEAST_PARAMETERS) {
        line.msg.clear();
        return line;
    }
    line.msg = Localization::Dev(HELP_REQUEST_TEXT, ColouredWords("red", "[" + parts[2] + "]"),
                                 ColouredWords("cyan", parts[0]));
    return line;
}

std::string ToServerFormString(int serverId) {
    return Format(SERVER_FORM, serverId);
}

// The words are passed apart from the line, so a piece of a message can be drawn by the same rule
// as the whole; only the line's kind decides.
std::string DrawnWords(const ChatDto& line, std::string_view words) {
    return vantel::IsUserChatType(line.chatType) ? PlainWords(words) : std::string{words};
}

// The sender and the text tell apart lines that share a time. As msg is part of the key, masking
// or rebuilding a line changes it, so keys can be compared only between lines at the same stage.
std::string LineKey(const ChatDto& line) {
    return Format("{0}|{1}|{2}|{3}", line.sendTimeIsoString, line.fromServerId, line.fromCharacterId,
                  line.msg);
}

}  // namespace ember::ChatLines

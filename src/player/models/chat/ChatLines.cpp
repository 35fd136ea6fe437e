#include "player/models/chat/ChatLines.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/Parse.h"
#include "engine/base/Strings.h"
#include "player/PlayerState.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "session/QXVantelManager.h"
#include "session/chat/ChatFilterSystem.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/GuildRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShockTroopRows.h"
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
constexpr size_t LEAST_PARAMETERS = 3;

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

std::vector<std::string> ParametersOf(const ChatDto& line) {
    return Split(line.paramStrings, ',');
}

std::string Coloured(std::string_view color, std::string_view text) {
    return Format("<color={0}>{1}</color>", color, text);
}

std::string FormatMsg(const ChatDto& line, const std::string& form) {
    const vantel::ChatTypeData& row = StaticData(line);
    const std::string text =
        Format(form, line.msg, GetName(line), Localization::Dev(row.lmk),
               ToServerFormString(line.fromServerId), ToServerFormString(line.toServerId), line.toNickname);
    return GameExtensions::GetColorChatMessageByChatType(line.chatType, text);
}

/// No position below 1; the guild's roles go by their place in the table, clamped to it.
std::string GuildRoleText(int position) {
    const auto& roles = SharedData().guildRoleData;
    return position < 1 || roles.empty() ? "" : Localization::Dev(roles.Clamped(position).lmk);
}

std::string ShockTroopRoleText(int position) {
    if (position < 1) {
        return "";
    }
    const auto* role = SharedData().shockTroopsRoleData.Find(&vantel::ShockTroopsRoleData::roleType,
                                                             static_cast<vantel::GuildMemberRole>(position));
    return role ? Localization::Dev(role->lmk) : "";
}

ChatDto& MigrateGroupNews(ChatDto& line, std::string (*roleText)(int)) {
    const std::vector<std::string> parts = ParametersOf(line);
    const std::optional<int> form = parts.size() >= LEAST_PARAMETERS ? TryParseInt(parts[1]) : std::nullopt;
    const std::optional<int> position =
        parts.size() >= LEAST_PARAMETERS ? TryParseInt(parts[2]) : std::nullopt;
    line.msg = form && position ? Localization::Dev(TextId{*form}, parts[0], roleText(*position)) : "";
    return line;
}

}  // namespace

ChatDto MakeChatDto(ChatDto line) {
    if (vantel::CarriesParameters(line.chatType)) {
        line.paramStrings = line.msg;
    }
    line.friendCode = UserInfoManager::Instance().Account().FriendCode().value_or("");
    return line;
}

bool IsFromMe(const ChatDto& line) {
    return UserInfoManager::Instance().Account().GetUserName() == line.fromNickname ||
           QXVantelManager::Instance().CharacterId() == line.fromCharacterId;
}

bool IsBlockShow(const ChatDto& line) {
    return line.isBlock && !IsFromMe(line);
}

std::string GetName(const ChatDto& line) {
    if (HasColouredName(line.chatType)) {
        return Coloured(IsFromMe(line) ? OWN_NAME_COLOR : "white", line.fromNickname);
    }
    if (IsLabelledByKind(line.chatType)) {
        const vantel::ChatTypeData& row = StaticData(line);
        return Coloured(row.hexColorKey, Localization::Dev(row.lmk));
    }
    return line.fromNickname;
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
        default:
            return Prefab::OtherMessage;
    }
}

ChatDto& ChangeFilterBannedMessage(ChatDto& line) {
    if (vantel::IsUserChatType(line.chatType)) {
        line.msg = ChatFilterSystem::MaskBannedWords(line.msg);
    }
    return line;
}

ChatDto& MigrationGuildSystemDto(ChatDto& line) {
    return MigrateGroupNews(line, GuildRoleText);
}

ChatDto& MigrationShockTroopSystemDto(ChatDto& line) {
    return MigrateGroupNews(line, ShockTroopRoleText);
}

ChatDto& MigrationPVPSystemDto(ChatDto& line) {
    const std::vector<std::string> parts = ParametersOf(line);
    if (parts.size() < LEAST_PARAMETERS) {
        line.msg.clear();
        return line;
    }
    const std::string& defender = parts[1];
    const std::string& winner = parts[2];
    line.msg = Localization::Dev(PVP_RESULT_TEXT, Coloured("cyan", parts[0]), Coloured("white", defender),
                                 Coloured(winner == defender ? "white" : "cyan", winner));
    return line;
}

ChatDto& MigrationHelpSystemDto(ChatDto& line) {
    const std::vector<std::string> parts = ParametersOf(line);
    if (parts.size() < LEAST_PARAMETERS) {
        line.msg.clear();
        return line;
    }
    line.msg = Localization::Dev(HELP_REQUEST_TEXT, Coloured("red", "[" + parts[2] + "]"),
                                 Coloured("cyan", parts[0]));
    return line;
}

std::string ToServerFormString(int serverId) {
    return Format(SERVER_FORM, serverId);
}

}  // namespace ember::ChatLines

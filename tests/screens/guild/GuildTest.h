#pragma once

#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "screens/guild/UIGuildPanel.h"
#include "session/guild/GuildCalls.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

/// The guild screens over a scripted server, with five positions: a master who controls all below it,
/// a sub-master who controls elders and below, an elder who controls seniors and regulars.
class GuildTest : public PanelSessionTest<UIGuildPanel> {
protected:
    static constexpr const char* MY_GUILD = "/guild/7/";
    static constexpr const char* SEARCH = "/guild/7/search/";
    static constexpr double ANSWER_SECONDS = 1;
    static constexpr int GUILD_ID = 31;

    /// `moreTables` adds shared tables to the guild's own, or replaces them.
    explicit GuildTest(vantel::ShippedSharedTables::JsonByKey moreTables = {})
        : PanelSessionTest(WithGuildTables(std::move(moreTables))) {
        Answer(MY_GUILD, R"({"info": null})");
        Answer(SEARCH, R"({"guilds": []})");
    }

    /// The newest route wins and every guild path lies below the guild info's, so a new guild info is
    /// given first and the other routes again after it.
    void Answer(std::string path, std::string body) {
        if (path == MY_GUILD) {
            network->Answer(path, std::move(body));
            for (const auto& [otherPath, otherBody] : answers) {
                network->Answer(otherPath, otherBody);
            }
            return;
        }
        answers.emplace_back(path, body);
        network->Answer(std::move(path), std::move(body));
    }

    /// A UTC time as the server writes it, that many seconds from now.
    static std::string Ago(double seconds) {
        return (TimeManager::ServerTimeKstNow() - TimeSpan::FromSeconds(seconds) - TimeSpan::FromHours(9))
            .ToString("o");
    }

    struct Member {
        int characterId = 0;
        int position = 0;
        double secondsAgo = 600;
        int weekly = 0;
        int stage = 10;
    };

    static std::string MemberJson(const Member& member) {
        const std::string id = std::to_string(member.characterId);
        return R"({"guildId": 31, "characterId": )" + id + R"(, "position": )" +
               std::to_string(member.position) + R"(, "weeklyContributionPoint": )" +
               std::to_string(member.weekly) +
               R"(, "totalContributionPoint": 40, "appearanceType": 1, "lastUpdateTime": ")" +
               Ago(member.secondsAgo) + R"(", "characterNickname": "M)" + id + R"(", "stage": )" +
               std::to_string(member.stage) + "}";
    }

    /// The player's guild as the server sends it, with the player among its members.
    static std::string GuildJson(const std::vector<Member>& members, int maxMembers = 20, int exp = 150) {
        std::string list;
        for (const Member& member : members) {
            list += (list.empty() ? "" : ",") + MemberJson(member);
        }
        return R"({"id": 31, "guildUuid": "g-31", "joinType": 1, "name": "Ashen Pact", "maxMemberCount": )" +
               std::to_string(maxMembers) + R"(, "currentMemberCount": )" + std::to_string(members.size()) +
               R"(, "exp": )" + std::to_string(exp) +
               R"(, "notice": "Raid at nine.", "guildMarks": [{"markId": 1, "colorId": 2}, {"markId": 0,
               "colorId": 0}, {"markId": 3, "colorId": 1}], "guildMembers": [)" +
               list + "]}";
    }

    void ServeMyGuild(const std::vector<Member>& members, int maxMembers = 20) {
        Answer(MY_GUILD, R"({"info": )" + GuildJson(members, maxMembers) + "}");
    }

    /// Opens the panel and lets the server answer.
    void Open(GuildTabType tab = GuildTabType::INFO) {
        PushPanel<UIGuildPanel>(tab);
        StepSeconds(ANSWER_SECONDS);
    }

    void Click(std::string_view path) {
        const Node* node = Below(path);
        ASSERT_NE(node, nullptr) << path;
        Click(node);
        StepSeconds(ANSWER_SECONDS);
    }

    static void TypeSearch(const std::string& name) {
        Below("selectPage/nameField")->GetComponent<TextInput>()->SetText(name);
    }

    static void Click(const Node* node) {
        ASSERT_NE(node, nullptr);
        node->GetComponent<Button>()->clicked.Emit();
    }

    /// Presses the confirm popup's action button.
    void Confirm() {
        const Ref<UIConfirmPopup> confirm = UIConfirmPopupManager::GetNowConfirmPopup();
        ASSERT_TRUE(confirm);
        Click(confirm->GetNode().FindDescendant("first"));
        StepSeconds(ANSWER_SECONDS);
    }

    static GuildCalls& Guild() { return QXVantelManager::Instance().Of<GuildCalls>(); }

    static vantel::ShippedSharedTables::JsonByKey WithGuildTables(
        vantel::ShippedSharedTables::JsonByKey tables) {
        tables.try_emplace("guildRoleData", ROLES);
        tables.try_emplace("guildLevelData", LEVELS);
        tables.try_emplace("guildConstData", R"({"guildMakeCostId": 100, "guildMakeCostValue": 500})");
        return tables;
    }

    static constexpr const char* ROLES = R"([
        {"id": 0, "roleType": 0, "lmk": 11963, "maxAmount": 99},
        {"id": 1, "roleType": 1, "lmk": 11964, "maxAmount": 5},
        {"id": 2, "roleType": 2, "lmk": 11965, "maxAmount": 1, "canAcceptMember": true, "controlAbleRoles": [1, 0]},
        {"id": 3, "roleType": 3, "lmk": 11966, "maxAmount": 2, "canAcceptMember": true, "canEditNotice": true,
         "controlAbleRoles": [2, 1, 0]},
        {"id": 4, "roleType": 4, "lmk": 11967, "maxAmount": 1, "canAcceptMember": true, "canEditNotice": true,
         "canEditIcon": true, "canEditGuilName": true, "controlAbleRoles": [4, 3, 2, 1, 0]}])";
    static constexpr const char* LEVELS = R"([
        {"id": 1, "level": 1, "needExpForNextLevel": 100, "maxGuildMemberCount": 20},
        {"id": 2, "level": 2, "needExpForNextLevel": 300, "maxGuildMemberCount": 22},
        {"id": 3, "level": 3, "needExpForNextLevel": 300, "maxGuildMemberCount": 24, "isMaxLevel": true}])";

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    std::vector<std::pair<std::string, std::string>> answers;
};

}  // namespace ember

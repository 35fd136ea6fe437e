#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/input/InputManager.h"
#include "core/time/TimeManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tests/support/Notices.h"
#include "tests/support/PanelSessionTest.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {

/// The troop screens over a scripted server, with three positions: a master who controls all, a vice
/// master who controls regulars, and regulars who control nobody.
class ShockTroopTest : public PanelSessionTest<UIShockTroopPanel> {
protected:
    static constexpr int ME = 7;  // the character that the session plays
    static constexpr const char* MY_TROOP = "/shock-troop/7/";
    static constexpr const char* SEARCH = "/shock-troop/7/search";
    static constexpr const char* STORAGE = "/shock-troop-storage/7/";
    static constexpr const char* DISTRIBUTE = "/shock-troop-storage/7/distribute/";
    static constexpr const char* COMBINE = "/shock-troop-storage/7/combine/";
    static constexpr double ANSWER_SECONDS = 1;
    static constexpr int TROOP_ID = 31;

    ShockTroopTest() : PanelSessionTest({{"shockTroopsRoleData", ROLES}, {"shockTroopMarkData", MARKS}}) {
        Answer(MY_TROOP, R"({"info": {"id": 0}})");
        Answer(SEARCH, R"({"shockTroops": []})");
        Answer(STORAGE, R"({"combineCount": 0, "maxCombineCount": 3, "storage": []})");
    }

    /// The newest route that a path contains wins, and the troop's path begins every other troop path, as
    /// the storage's begins its acts': the routes are given again from the shortest, so that each path keeps
    /// its own answer.
    void Answer(const std::string& path, const std::string& body) {
        answers.emplace_back(path, body);
        std::vector<std::pair<std::string, std::string>> byLength = answers;
        std::ranges::stable_sort(byLength, {}, [](const auto& answer) { return answer.first.size(); });
        for (const auto& [answerPath, answerBody] : byLength) {
            network->Answer(answerPath, answerBody);
        }
    }

    /// A UTC time as the server writes it, that many seconds from now.
    static std::string FromNow(double seconds) {
        return (TimeManager::ServerTimeKstNow() + TimeSpan::FromSeconds(seconds) - TimeSpan::FromHours(9))
            .ToString("o");
    }

    struct Member {
        int characterId = 0;
        int position = 0;
        double secondsAgo = 600;
        int stage = 10;
        std::string guildName;
    };

    static std::string MemberJson(const Member& member) {
        const std::string id = std::to_string(member.characterId);
        return R"({"shockTroopId": 31, "characterId": )" + id + R"(, "position": )" +
               std::to_string(member.position) + R"(, "appearanceType": 1, "lastUpdateTime": ")" +
               FromNow(-member.secondsAgo) + R"(", "characterNickname": "M)" + id + R"(", "guildName": ")" +
               member.guildName + R"(", "stage": )" + std::to_string(member.stage) + "}";
    }

    static std::string TroopJson(const std::vector<Member>& members, int maxMembers = 30, int joinType = 1) {
        std::string list;
        for (const Member& member : members) {
            list += (list.empty() ? "" : ",") + MemberJson(member);
        }
        return R"({"id": 31, "shockTroopUuid": "t-31", "joinType": )" + std::to_string(joinType) +
               R"(, "name": "Ashguard", "maxMemberCount": )" + std::to_string(maxMembers) +
               R"(, "currentMemberCount": )" + std::to_string(members.size()) +
               R"(, "notice": "Hold the ford.", "shockTroopMarks": [{"markId": 1, "colorId": 2},
               {"markId": 0, "colorId": 0}, {"markId": 3, "colorId": 1}], "shockTroopMembers": [)" +
               list + "]}";
    }

    void ServeMyTroop(const std::vector<Member>& members, int maxMembers = 30, int joinType = 1) {
        Answer(MY_TROOP, R"({"info": )" + TroopJson(members, maxMembers, joinType) + "}");
    }

    /// Opens the panel and lets the server answer.
    void Open() {
        PushPanel<UIShockTroopPanel>();
        StepSeconds(ANSWER_SECONDS);
    }

    void Click(std::string_view path) {
        const Node* node = Below(path);
        ASSERT_NE(node, nullptr) << path;
        Click(node);
        StepSeconds(ANSWER_SECONDS);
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

    /// How often the player's troop was asked for; its path begins every other troop path.
    size_t TroopLoads() const {
        size_t loads = 0;
        for (const HttpRequest& request : network->Sent(MY_TROOP)) {
            loads += request.url.ends_with(MY_TROOP) ? 1 : 0;
        }
        return loads;
    }

    static ShockTroopCalls& Troops() { return QXVantelManager::Instance().Of<ShockTroopCalls>(); }

    static constexpr const char* ROLES = R"([
        {"id": 0, "roleType": 0, "lmk": 993002, "maxAmount": 99},
        {"id": 3, "roleType": 3, "lmk": 993001, "maxAmount": 2, "canAcceptMember": true, "canEditNotice": true,
         "controlAbleRoles": [0]},
        {"id": 4, "roleType": 4, "lmk": 993000, "maxAmount": 1, "canAcceptMember": true, "canEditNotice": true,
         "canEditIcon": true, "canEditShockTroopsName": true, "controlAbleRoles": [4, 3, 0]}])";
    static constexpr const char* MARKS = R"([
        {"id": 1, "markType": 0, "markIndex": 0}, {"id": 2, "markType": 0, "markIndex": 1},
        {"id": 3, "markType": 1, "markIndex": 0}, {"id": 4, "markType": 2, "markIndex": 0},
        {"id": 5, "markType": 2, "markIndex": 1}, {"id": 6, "markType": 3, "markIndex": 0, "valueKey": "#FF0000"},
        {"id": 7, "markType": 3, "markIndex": 1, "valueKey": "#00FF00"}])";

    Ref<UserInfoManager> user = Make<UserInfoManager>();
    std::vector<std::pair<std::string, std::string>> answers;
};

}  // namespace ember

/*
 * Takes in what the server tells all players: public mails go to MailRules, hot-time rows are put
 * in order, and the event notice's address is held until it is marked as shown. Received mail ids
 * and the last shown address are remembered outside this class, so a repeated answer neither adds
 * a mail twice nor brings the same notice back. A sign-in elsewhere is handed to SaveServices.
 */
#include "player/rules/server_data/ServerDataRules.h"

#include <tuple>

#include "core/save/SecuredPrefs.h"
#include "engine/json/Json.h"
#include "player/PlayerState.h"
#include "player/rules/cloud_save/SaveServices.h"
#include "player/rules/mail/MailRules.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr TextId OTHER_DEVICE_TEXT{9955};
constexpr const char* SHOWN_NOTICE_KEY = GameVariables::SavedServerEventNoticeUrlKey;

/// A mail to all players.
struct PublicMailData {
    int64_t PublicMailId = 0;
    int64_t ItemId = 0;
    int64_t ItemCount = 0;
    int ItemUpgrade = 0;
    int64_t LimitTime = 0;
    std::string Message;
    std::string MessageKey;

    // An empty message or the text "0" counts as none, and the key takes its place.
    const std::string& Text() const { return Message.empty() || Message == "0" ? MessageKey : Message; }

    void Describe(Fields& f) {
        f("PublicMailId", PublicMailId);
        f("ItemId", ItemId);
        f("ItemCount", ItemCount);
        f("ItemUpgrade", ItemUpgrade);
        f("LimitTime", LimitTime);
        f("Message", Message);
        f("MessageKey", MessageKey);
    }
};

}  // namespace

ServerDataRules& PlayerState::ServerData() {
    return Rule<ServerDataRules>();
}

void ServerDataRules::SetPublicMailData(const JsonValue& result) {
    if (result.IsNull()) {
        return;
    }

    MailRules& box = state.Mail();
    for (const auto& [key, value] : result.AsObject()) {
        if (value.IsNull()) {
            continue;
        }

        const auto mail = Json::Parse<PublicMailData>(value.AsString());
        if (!box.IsReceivedPublicMail(mail.PublicMailId)) {
            box.AddMail(mail.ItemId, mail.ItemCount, mail.ItemUpgrade, mail.Text(), mail.LimitTime);
            // Noted only after the mail was added, so an add that throws leaves the mail new for
            // the next answer.
            box.AddReceivedPublicMailId(mail.PublicMailId);
        }
    }
}

void ServerDataRules::SortHottime() {
    // Compared rather than negated: the lowest priority a row can hold has no negative.
    std::ranges::sort(hottimeDataList, [](const HottimeBuffServerData& a, const HottimeBuffServerData& b) {
        // Priority and start are swapped between the sides, the end is not: priority 2 goes before
        // 1, then a start at 20 before 18, then an end at 21 before 23.
        return std::tie(b.priority, b.StartTimeHour, a.EndTimeHour) <
               std::tie(a.priority, a.StartTimeHour, b.EndTimeHour);
    });
}

void ServerDataRules::SetServerEventNoticeUrl(const std::string& url) {
    // Only the last shown address is kept, so an older notice that is sent again counts as new.
    const bool wasShown =
        SecuredPrefs::HasKey(SHOWN_NOTICE_KEY) && SecuredPrefs::GetString(SHOWN_NOTICE_KEY) == url;
    serverEventNoticeUrl = wasShown ? "" : url;
}

void ServerDataRules::SaveServerEventNoticeUrl() {
    if (!serverEventNoticeUrl.empty()) {
        // The exchange empties the held address while saving it, so a second call writes nothing.
        SecuredPrefs::SetString(SHOWN_NOTICE_KEY, std::exchange(serverEventNoticeUrl, ""));
    }
}

void ServerDataRules::InvokeLastUserLoginEvent() {
    services.Of<SaveServices>().MoveToRestartGameScene(OTHER_DEVICE_TEXT);
}

}  // namespace ember

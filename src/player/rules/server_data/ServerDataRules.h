#pragma once

#include "engine/json/JsonValue.h"
#include "player/records/HottimeBuffServerData.h"
#include "player/rules/Rules.h"

namespace ember {

/// What the server says to all players: public mails, the hot-time rows and the address of the event notice.
/// The content switches go to `ContentRules`.
class ServerDataRules : public Rules {
public:
    using Rules::Rules;

    /// Puts each mail that is new to the player into their box. `result` is null, or an object of JSON texts;
    /// a damaged one throws, and the mails before it stay.
    void SetPublicMailData(const JsonValue& result);

    /// The rows as announced. The hot time that runs is the business of `HotTimeRules`.
    const std::vector<HottimeBuffServerData>& HottimeDataList() const { return hottimeDataList; }
    void ClearHottimeData() { hottimeDataList.clear(); }
    void SetHottimeData(const vantel::HotTime& ht) { hottimeDataList.emplace_back(ht); }

    /// By priority, then the later start, then the earlier end.
    void SortHottime();

    /// Empty when there is no notice, or it has been shown on this device.
    const std::string& GetServerEventNoticeUrl() const { return serverEventNoticeUrl; }
    void SetServerEventNoticeUrl(const std::string& url);

    /// Remembers the notice as shown.
    void SaveServerEventNoticeUrl();

    /// The account has signed in elsewhere: the run ends here, and saves nothing more.
    void InvokeLastUserLoginEvent();

private:
    std::vector<HottimeBuffServerData> hottimeDataList;
    std::string serverEventNoticeUrl;
};

}  // namespace ember

/*
 * Turns sending, reading back, translating and reporting chat into posts: each method pairs a
 * route with named body values and hands back the task that `PostHmac` gives. The arguments here
 * go into the body, so `{0}` and `{1}` are left for the inherited call to fill. Nothing is stored
 * in these methods between calls.
 */
#include "sdk/cloud/chat/ChatRequests.h"

namespace ember::vantel {

// The four addressing values go out whatever `chatType` is, so a caller must pass something even
// for those its channel does not use.
Task<ResponseChatSaveDtoWrap> ChatRequests::RequestSendChatMessage(int chatType, const std::string& message,
                                                                   int toCharacterId,
                                                                   const std::string& toNickname, int guildId,
                                                                   int shockTroopId,
                                                                   CancellationToken token) const {
    return PostHmac(token, "{0}/chat/{1}/send/",
                    {{"chatType", chatType},
                     {"message", message},
                     {"toCharacterId", toCharacterId},
                     {"toNickname", toNickname},
                     {"guildId", guildId},
                     {"shockTroopId", shockTroopId}});
}

// A read, yet posted like the others: `length` travels in the body, not in a query.
Task<std::optional<ResponsePreviousChatMessageDtoGroup>> ChatRequests::RequestGetPreviousChatMessage(
    int length, CancellationToken token) const {
    return PostHmac(token, "{0}/chat/{1}/get/previousList/", {{"length", length}});
}

// The only route here without `{1}`.
Task<ResponseTranslate> ChatRequests::RequestTranslate(const std::string& pMsg, const std::string& pLanguage,
                                                       CancellationToken token) const {
    return PostHmac(token, "{0}/translate/", {{"message", pMsg}, {"language", pLanguage}});
}

Task<ResponseBase> ChatRequests::RequestPostReportUser(int reportedCharacterId, int reportContent,
                                                       const std::string& memo,
                                                       CancellationToken token) const {
    return PostHmac(
        token, "{0}/user-report/{1}",
        {{"reportedCharacterId", reportedCharacterId}, {"reportContent", reportContent}, {"memo", memo}});
}

}  // namespace ember::vantel

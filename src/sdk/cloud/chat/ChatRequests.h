/*
 * Offers the chat calls in two layers: the `Request...` methods build the posts in the source
 * file, and three of them also have an inline twin under another name. A twin passes its arguments
 * and the token straight on and returns the same task, so it adds no check, retry or state. A
 * change to a route or body key in the `Request...` method therefore reaches callers of both
 * names.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/cloud/CloudRequests.h"
#include "sdk/cloud/chat/ChatRecords.h"

namespace ember::vantel {

/// Sends chat messages, reads earlier ones, translates them, and reports their writers.
class ChatRequests : public CloudRequests {
public:
    using CloudRequests::CloudRequests;

    // Three neighbouring parameters around the nickname are plain `int`, so swapping, say,
    // `guildId` and `shockTroopId` compiles and sends each under the other's key.
    Task<ResponseChatSaveDtoWrap> RequestSendChatMessage(int chatType, const std::string& message,
                                                         int toCharacterId, const std::string& toNickname,
                                                         int guildId, int shockTroopId,
                                                         CancellationToken token) const;
    // `toCharacterNickname` lands in `toNickname`, and so goes out under that key.
    Task<ResponseChatSaveDtoWrap> PostSendChatMessage(int chatType, const std::string& message,
                                                      int toCharacterId,
                                                      const std::string& toCharacterNickname, int guildId,
                                                      int shockTroopId, CancellationToken token) const {
        return RequestSendChatMessage(chatType, message, toCharacterId, toCharacterNickname, guildId,
                                      shockTroopId, token);
    }

    // The result is optional, so a caller must test it before reading the group; an empty one is a
    // different result from a group without messages.
    Task<std::optional<ResponsePreviousChatMessageDtoGroup>> RequestGetPreviousChatMessage(
        int length, CancellationToken token) const;
    // `amount` is passed on as `length`: 30 here becomes a body `length` of 30.
    Task<std::optional<ResponsePreviousChatMessageDtoGroup>> GetPreviousChatMessage(
        int amount, CancellationToken token) const {
        return RequestGetPreviousChatMessage(amount, token);
    }

    Task<ResponseTranslate> RequestTranslate(const std::string& pMsg, const std::string& pLanguage,
                                             CancellationToken token) const;

    Task<ResponseBase> RequestPostReportUser(int reportedCharacterId, int reportContent,
                                             const std::string& memo, CancellationToken token) const;
    // Unlike its name may suggest, it is no more asynchronous than the method it calls: both
    // return the same task.
    Task<ResponseBase> AsyncPostReportUser(int reportedCharacterId, int reportContent,
                                           const std::string& memo, CancellationToken token) const {
        return RequestPostReportUser(reportedCharacterId, reportContent, memo, token);
    }
};

}  // namespace ember::vantel

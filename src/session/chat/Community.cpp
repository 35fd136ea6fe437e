/*
 * Gives the chat's limits and the community link out of the shared static data. The limits are
 * read through ChatConst at each call and nothing is kept here, so a changed value shows at the
 * next call. The tables have to be loaded before any of these calls, as the records are
 * dereferenced right away.
 */
#include "session/chat/Community.h"

#include "session/QXVantelManager.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ChatRows.h"
#include "tables/shared/ServiceRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember::CommonGame {

// The reference leads to the shared record, so fetch it anew rather than hold it across a reload
// of the tables.
const vantel::ChatConstData& ChatConst() {
    return *SharedData().chatConstData;
}

int MAX_CHAT_BLOCK_SLOT_AMOUNT() {
    return ChatConst().maxChatBlockSlotAmount;
}

int MAX_DETAIL_CHATVIEW_LENGTH() {
    return ChatConst().maxDetailChatViewLength;
}

int MAX_MINI_CHATVIEW_LENGTH() {
    return ChatConst().maxMiniChatViewLength;
}

int MAX_SEND_AMOUNT_FOR_A_MINUTE() {
    return ChatConst().maxSendAmountForAMinute;
}

int MIN_ENTER_DELAY() {
    return ChatConst().minEnterDelay;
}

int MAX_WANRING_STACK_COUNT() {
    return ChatConst().maxWarningStackCount;
}

int CHAT_FULL_CHARGE_DURATION() {
    return ChatConst().chatFullChargeDuration;
}

float MAX_DETAIL_CHATVIEW_HEIGHT() {
    return ChatConst().maxDetailChatViewHeight;
}

float MIN_DETAIL_CHATVIEW_HEIGHT() {
    return ChatConst().minDetailChatViewHeight;
}

float WARNING_STACK_TIME_MULTIPLIER() {
    return ChatConst().maxWanringStackTimeMultiplier;
}

std::string GetDiscordURL() {
    using enum vantel::QXLocalizationLanguage;
    const vantel::DiscordConstData& pages = *SharedData().discordConstData;

    switch (QXVantelManager::Instance().StartLanguage()) {
        case Korean:
            return pages.korean;
        case Japanese:
            return pages.japanese;
        case Chinese_Traditional:
            return pages.traditional;
        case Chinese_Simplified:
            return pages.simplified;
        // A language without a page of its own gets the English one.
        default:
            return pages.english;
    }
}

}  // namespace ember::CommonGame

/*
 * Hands the chat's settings, channels, filters, masked words and summon notices to a Fields object
 * by key. ChatType links two of the types: a channel row has one value, a filter row a list of
 * them. No limit is applied here; the values only pass through.
 */
#include "tables/shared/ChatRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void ChatConstData::Describe(Fields& f) {
    f("chatFullChargeDuration", chatFullChargeDuration);
    f("chatUpdateInterval", chatUpdateInterval);
    // This switch and the next are numbers, unlike the bool isService of the row types below: 0 or
    // less is off, and 2 is as much on as 1.
    f("isChattingSystemService", isChattingSystemService);
    f("isItemSummonNoticeService", isItemSummonNoticeService);
    f("maxChatBlockSlotAmount", maxChatBlockSlotAmount);
    f("maxChatSlotAmount", maxChatSlotAmount);
    f("maxDetailChatViewHeight", maxDetailChatViewHeight);
    f("maxDetailChatViewLength", maxDetailChatViewLength);
    f("maxMiniChatViewLength", maxMiniChatViewLength);
    f("maxSendAmountForAMinute", maxSendAmountForAMinute);
    // Key and member share this spelling; changing the key alone would ask for a different name.
    f("maxWanringStackTimeMultiplier", maxWanringStackTimeMultiplier);
    f("maxWarningStackCount", maxWarningStackCount);
    f("minDetailChatViewHeight", minDetailChatViewHeight);
    f("minEnterDelay", minEnterDelay);
    f("minLvelForChatting", minLvelForChatting);
    f("tempIndex", tempIndex);
    f("tempService", tempService);
}

void ChatTypeData::Describe(Fields& f) {
    f("chatType", chatType);
    f("detailMsgMineForm", detailMsgMineForm);
    f("detailMsgOtherForm", detailMsgOtherForm);
    f("detailNameForm", detailNameForm);
    f("hexColorKey", hexColorKey);
    f("index", index);
    f("isService", isService);
    f("lmk", lmk);
    f("miniMsgMineForm", miniMsgMineForm);
    f("miniMsgOtherForm", miniMsgOtherForm);
    f("miniNameForm", miniNameForm);
    // The key keeps its suffix, so it differs from the sortingOrder key of ChatFilterData.
    f("sortingOrder_dep", sortingOrder_dep);
}

void ChatFilterData::Describe(Fields& f) {
    // Order matters: a list of Guild, then GuildSystem, takes the colour of Guild.
    f("filteredChatType", filteredChatType);
    f("index", index);
    f("isService", isService);
    f("lmk", lmk);
    f("sortingOrder", sortingOrder);
}

void ChatFilterString::Describe(Fields& f) {
    f("filterStr", filterStr);
}

void ChatItemNoticeData::Describe(Fields& f) {
    f("colorKeys", colorKeys);
    f("grades", grades);
    f("index", index);
    f("isService", isService);
    f("msgFormLmk", msgFormLmk);
    f("noticeType", noticeType);
    f("upgrades", upgrades);
}

}  // namespace ember::vantel

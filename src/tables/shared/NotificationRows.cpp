/*
 * Maps local push, FCM and Slack notification rows to their JSON keys. Nothing is sent or
 * scheduled here; each Describe only passes its members to the Fields object.
 */
#include "tables/shared/NotificationRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

// Text members and their `Lmk` counterparts are separate fields, and neither replaces the other
// here.
void LocalPush::Describe(Fields& f) {
    f("descLmk", descLmk);
    f("detail", detail);
    f("hour", hour);
    f("isActivated", isActivated);
    f("largeIcon", largeIcon);
    f("minute", minute);
    f("smallIcon", smallIcon);
    f("timeStep", timeStep);
    f("title", title);
    f("titleLmk", titleLmk);
    f("type", type);
}

void FcmMessageData::Describe(Fields& f) {
    f("id", id);
    f("androidOption", androidOption);
    f("apnsOption", apnsOption);
    f("dataOption", dataOption);
    f("isService", isService);
    f("memo", memo);
    f("notificationBodies", notificationBodies);
    f("notificationTitles", notificationTitles);
    f("pushType", pushType);
    f("webpushOption", webpushOption);
}

void SlackNotificationData::Describe(Fields& f) {
    f("id", id);
    // The flag has the opposite sense to `isActivated` of a local push, so the two cannot be
    // copied across unchanged.
    f("isOff", isOff);
    f("memo", memo);
    f("notiMentionMemberIds", notiMentionMemberIds);
    f("notiParams", notiParams);
    f("notiStrParams", notiStrParams);
}

void SlackNotificationEventItemData::Describe(Fields& f) {
    f("itemId", itemId);
    f("memo", memo);
}

}  // namespace ember::vantel

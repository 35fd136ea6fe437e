/*
 * Ties the members of the web store's rows to string keys, with one `Describe` per struct. Each
 * passes its members to the caller's `Fields`, keeps no state and calls no other `Describe`, so
 * the structs do not depend on each other. A member added to a struct stays unknown to `Fields`
 * until it gets a line here.
 */
#include "tables/shared/WebStoreRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void WebStoreCategories::Describe(Fields& f) {
    f("id", id);
    f("isService", isService);
    f("languages", languages);
    f("localizedNames", localizedNames);
    f("sortingOrder", sortingOrder);
    // Starts at 0, which is `AdRemove`, not at `Undefined`, which is -1.
    f("type", type);
}

void WebStoreEvent::Describe(Fields& f) {
    f("bandImageUrl", bandImageUrl);
    // Both times are strings and are passed on as text, without being parsed here.
    f("endTime", endTime);
    f("isService", isService);
    f("startTime", startTime);
}

void WebStoreEventData::Describe(Fields& f) {
    f("id", id);
    f("bandImageUrl", bandImageUrl);
    f("eventMileageRatio", eventMileageRatio);
    f("eventType", eventType);
    f("intervalMonth", intervalMonth);
    f("isLoop", isLoop);
    f("isService", isService);
    f("memo", memo);
    f("originalMileageRatio", originalMileageRatio);
}

void WebStoreMileageConstData::Describe(Fields& f) {
    f("mileageRatio", mileageRatio);
}

void WebStoreProducts::Describe(Fields& f) {
    f("id", id);
    f("categoryType", categoryType);
    f("eventMailBundleIds", eventMailBundleIds);
    f("eventPurchaseLimit", eventPurchaseLimit);
    // Event texts and descriptions have one key per language, while `localizedNames` is a single
    // list. Another language therefore needs a new member and a new line for each of the first
    // two.
    f("eventText_en", eventText_en);
    f("eventText_ja", eventText_ja);
    f("eventText_ko", eventText_ko);
    f("eventText_zh_Hans", eventText_zh_Hans);
    f("eventText_zh_Hant", eventText_zh_Hant);
    f("imageUrl", imageUrl);
    f("inAppProductId", inAppProductId);
    f("isEvent", isEvent);
    f("isService", isService);
    f("localizedDesc_en", localizedDesc_en);
    f("localizedDesc_ja", localizedDesc_ja);
    f("localizedDesc_ko", localizedDesc_ko);
    f("localizedDesc_zh_Hans", localizedDesc_zh_Hans);
    f("localizedDesc_zh_Hant", localizedDesc_zh_Hant);
    f("localizedNames", localizedNames);
    f("mailBundleIds", mailBundleIds);
    f("memo", memo);
    f("minClientVersion", minClientVersion);
    f("needProductMail", needProductMail);
    f("prevProductId", prevProductId);
    f("purchaseCountResetType", purchaseCountResetType);
    f("purchaseLimit", purchaseLimit);
    f("sortingOrder", sortingOrder);
    f("worthBadgeImageLayouts", worthBadgeImageLayouts);
    f("worthBadgeImageUrl", worthBadgeImageUrl);
}

}  // namespace ember::vantel

/*
 * Hands the analytics, attribution, community link and support form rows to Fields, one keyed call
 * per member. Only InquiryData has an id.
 */
#include "tables/shared/ServiceRows.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void FirebaseEventData::Describe(Fields& f) {
    f("isService", isService);
    f("logName", logName);
    f("reloadTime", reloadTime);
}

void SingularEventData::Describe(Fields& f) {
    f("eventName", eventName);
    f("eventParam", eventParam);
    f("isService", isService);
    f("useParam", useParam);
}

// The links are separate members with a key per language, not a list indexed by
// QXLocalizationLanguage.
void DiscordConstData::Describe(Fields& f) {
    f("english", english);
    f("isService", isService);
    f("japanese", japanese);
    f("korean", korean);
    f("portuguese", portuguese);
    f("simplified", simplified);
    f("traditional", traditional);
}

void InquiryData::Describe(Fields& f) {
    f("id", id);
    f("memo", memo);
    f("nameLmk", nameLmk);
    f("templateLmk", templateLmk);
}

}  // namespace ember::vantel

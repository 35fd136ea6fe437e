/*
 * Ties each JSON key to the member of the same name, for `Fields` to work on; a member left out
 * here takes no part in the JSON.
 */
#include "tables/mail/MailBundleDto.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void MailBundleDto::Describe(Fields& f) {
    f("itemId", itemId);
    f("message", message);
    f("mailType", mailType);
    f("minLevel", minLevel);
    f("itemCount", itemCount);
    f("messageLmk", messageLmk);
    f("itemUpgrade", itemUpgrade);
    f("characterIds", characterIds);
    f("publicMailId", publicMailId);
    f("targetVersions", targetVersions);
    f("languageDivisionServerIds", languageDivisionServerIds);
    f("appendix", appendix);
    f("addedItemCount", addedItemCount);
}

}  // namespace ember::vantel

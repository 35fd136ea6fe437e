/*
 * Names the JSON keys of the mail records. A list answer nests mails, and each mail nests its form
 * and that form's bundle.
 */
#include "sdk/cloud/mail/MailRecords.h"

#include "engine/json/Fields.h"

namespace ember::vantel {

void MailFormDto::Describe(Fields& f) {
    f("id", id);
    f("bundle", bundle);
    f("tag", tag);
    f("createdTime", createdTime);
    f("updatedTime", updatedTime);
}

void MailUnitDto::Describe(Fields& f) {
    f("id", id);
    f("clientMailFormId", clientMailFormId);
    f("characterId", characterId);
    f("startedTime", startedTime);
    f("expiredTime", expiredTime);
    f("receivedTime", receivedTime);
    f("createdTime", createdTime);
    f("updatedTime", updatedTime);
    f("clientMailForm", clientMailForm);
}

void ResponseMailUnitListDto::Describe(Fields& f) {
    // This record has no envelope base, so it lists `successCode` itself.
    f("successCode", successCode);
    f("receivableMails", receivableMails);
}

void ResponseReceiveMailUnitListDto::Describe(Fields& f) {
    // Brings in `successCode` and the mails that are left; without this call a refusal would go
    // unseen here.
    ResponseMailUnitListDto::Describe(f);
    f("receivedMailIds", receivedMailIds);
    f("receivedBundles", receivedBundles);
}

void MailBundleDtoWrapper::Describe(Fields& f) {
    f("mailBundles", mailBundles);
}

void ResponseOpenRandomBox::Describe(Fields& f) {
    ResponseBase::Describe(f);
    f("rewardBundles", rewardBundles);
}

}  // namespace ember::vantel

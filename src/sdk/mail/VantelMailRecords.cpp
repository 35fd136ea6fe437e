/*
 * Ties the mail records to their JSON field names, both for the list that comes in and for the ids
 * that go out, and looks up a mail's title.
 */
#include "sdk/mail/VantelMailRecords.h"

#include "engine/json/Fields.h"
#include "sdk/localization/LocalizedMessageCache.h"

namespace ember::vantel {

void Mail::MailForm::MailBundle::Describe(Fields& f) {
    f("localizedMessage", localizedMessage);
}

void Mail::MailForm::Describe(Fields& f) {
    f("id", id);
    f("bundle", bundle);
    f("tag", tag);
    f("createdTime", createdTime);
    f("updatedTime", updatedTime);
}

// Only the message key is used, not the texts the mail itself carries. The cache must therefore be
// filled first: while it is empty this throws, and a key it lacks gives an empty title.
std::string Mail::GetTitle() const {
    return LocalizedMessageCache::ToLocalizedString(mailForm.bundle.localizedMessage.lmk);
}

void Mail::Describe(Fields& f) {
    f("id", id);
    f("mailFormId", mailFormId);
    f("characterId", characterId);
    f("minClientVersion", minClientVersion);
    f("expiredTime", expiredTime);
    f("receivedTime", receivedTime);
    f("createdTime", createdTime);
    f("updatedTime", updatedTime);
    f("mailForm", mailForm);
}

void ResponseGetMailList::Describe(Fields& f) {
    f("mails", mails);
}

void RequestPostMail::Describe(Fields& f) {
    f("mailIds", mailIds);
}

}  // namespace ember::vantel

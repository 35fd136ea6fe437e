/*
 * Lists a mail's fields by name for `Fields`, all but `MessageLmk`, which a load therefore leaves
 * untouched.
 */
#include "player/records/UserMailInfo.h"

namespace ember {

void UserMailInfo::Describe(Fields& f) {
    f("PublicMailId", PublicMailId);
    f("MailType", MailType);
    f("ItemId", ItemId);
    f("ItemCount", ItemCount);
    f("ItemUpgrade", ItemUpgrade);
    f("EndTime", EndTime);
    f("Message", Message);
}

}  // namespace ember

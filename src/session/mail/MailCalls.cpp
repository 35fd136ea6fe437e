/*
 * Forwards the mail and random-box calls to the backend, and turns a short mail read into the
 * red-dot flag.
 */
#include "session/mail/MailCalls.h"

#include "sdk/cloud/mail/MailRequests.h"
#include "session/mail/MailRedDot.h"

namespace ember {

using namespace vantel;

Task<std::optional<ResponseMailUnitListDto>> MailCalls::AsyncGetMailList(int mailAmount) {
    return Cloud<MailRequests>().GetMailList(mailAmount, Token());
}

Task<std::optional<ResponseReceiveMailUnitListDto>> MailCalls::AsyncReceiveMailList(
    const std::vector<int>& ids, int mailAmount) {
    return Cloud<MailRequests>().ReceiveMailList(ids, mailAmount, Token());
}

Task<ResponseOpenRandomBox> MailCalls::AsyncOpenRandomBox(int key, int amount, int index) {
    return Cloud<MailRequests>().OpenRandomBox(key, amount, index, Token());
}

Task<> MailCalls::AsyncCheckMailRedDot() {
    // One mail is enough to know that something waits. A read that gives nothing leaves the flag
    // as it was, and so does an empty list.
    const auto list = co_await AsyncGetMailList(1);
    if (list && !list->receivableMails.empty()) {
        MailRedDot::NeedRedDot = true;
    }
}

}  // namespace ember

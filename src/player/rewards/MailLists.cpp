#include "player/rewards/MailLists.h"

#include "core/time/KoreanTime.h"
#include "tables/mail/MailBundles.h"

namespace ember::GameExtensions {

namespace {

constexpr int DEFAULT_LIFETIME_DAYS = 7;

UserMailInfo ToUserMail(const vantel::MailUnitDto& mail, DateTime expiry) {
    const vantel::MailBundleDto& bundle = mail.clientMailForm.bundle;
    return {
        .PublicMailId = mail.id,
        .MailType = static_cast<MailType>(bundle.mailType),
        .ItemId = bundle.itemId,
        .ItemCount = bundle.itemCount,
        .ItemUpgrade = bundle.itemUpgrade,
        .EndTime = ConvertUtcToKST(expiry).Ticks(),
        .Message = GetMessage(bundle),
    };
}

/// Fills in the expiry of a mail without one. Absent when a date that it needs cannot be read.
std::optional<DateTime> ExpiryOf(vantel::MailUnitDto& mail) {
    if (!mail.expiredTime.empty()) {
        return DateTime::TryParse(mail.expiredTime);
    }
    const std::optional<DateTime> created = DateTime::TryParse(mail.createdTime);
    if (!created) {
        return std::nullopt;
    }
    // A mail created in the calendar's last week lasts to its end.
    const DateTime expiry = created->AddClamped(TimeSpan::FromDays(DEFAULT_LIFETIME_DAYS));
    mail.expiredTime = ToIsoString(expiry);
    return expiry;
}

}  // namespace

std::vector<UserMailInfo>& ConvertMailGroupDtoToUserMailInfoList(vantel::ResponseMailUnitListDto& dto,
                                                                 std::vector<UserMailInfo>& tempList) {
    for (vantel::MailUnitDto& mail : dto.receivableMails) {
        // The server writes the dates; a mail whose dates cannot be read is left out, so that it never
        // breaks the rest of the list.
        if (const std::optional<DateTime> expiry = ExpiryOf(mail)) {
            tempList.push_back(ToUserMail(mail, *expiry));
        }
    }
    return tempList;
}

}  // namespace ember::GameExtensions

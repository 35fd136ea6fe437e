#include "player/rewards/MailLists.h"

#include "core/time/KoreanTime.h"
#include "tables/mail/MailBundles.h"

namespace ember::GameExtensions {

namespace {

constexpr int DEFAULT_LIFETIME_DAYS = 7;

UserMailInfo ToUserMail(const vantel::MailUnitDto& mail) {
    const vantel::MailBundleDto& bundle = mail.clientMailForm.bundle;
    return {
        .PublicMailId = mail.id,
        .MailType = static_cast<MailType>(bundle.mailType),
        .ItemId = bundle.itemId,
        .ItemCount = bundle.itemCount,
        .ItemUpgrade = bundle.itemUpgrade,
        .EndTime = ConvertUtcToKST(ToDateTime(mail.expiredTime)).Ticks(),
        .Message = GetMessage(bundle),
    };
}

}  // namespace

std::vector<UserMailInfo>& ConvertMailGroupDtoToUserMailInfoList(vantel::ResponseMailUnitListDto& dto,
                                                                 std::vector<UserMailInfo>& tempList) {
    for (vantel::MailUnitDto& mail : dto.receivableMails) {
        if (mail.expiredTime.empty()) {
            mail.expiredTime = ToIsoString(ToDateTime(mail.createdTime).AddDays(DEFAULT_LIFETIME_DAYS));
        }
        tempList.push_back(ToUserMail(mail));
    }
    return tempList;
}

}  // namespace ember::GameExtensions

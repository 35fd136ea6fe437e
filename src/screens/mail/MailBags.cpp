#include "screens/mail/MailBags.h"

#include "player/ports/MailModels.h"

namespace ember {

MailBags MailBags::Live() {
    return {
        .isOrbLike =
            [](const UserMailInfo& mail) {
                return mail.MailType == MailType::Orb || MailModels::CheckBagItemId(mail.ItemId);
            },
        .isCompleteBeastDemon =
            [](const UserMailInfo& mail) {
                return mail.MailType == MailType::BeastDemon && MailModels::IsCompleteBeastDemon(mail.ItemId);
            },
        .isOrbBagFull = [](int count) { return MailModels::CheckBagCapacityIsFull(count); },
        .isBeastDemonBagFull = [](int count) { return MailModels::IsBeastDemonBagFull(count); },
    };
}

int MailBags::PlacesOf(const UserMailInfo& mail) {
    return static_cast<int>(mail.ItemCount.ToInt64());
}

ReceiveAllPick PickReceiveAll(const std::vector<UserMailInfo>& mails, const MailBags& bags) {
    int orbTotal = 0;
    int beastDemonTotal = 0;
    ReceiveAllPick pick;
    for (const UserMailInfo& mail : mails) {
        if (bags.isOrbLike(mail)) {
            orbTotal += MailBags::PlacesOf(mail);
            if (bags.isOrbBagFull(orbTotal)) {
                continue;
            }
        } else if (bags.isCompleteBeastDemon(mail)) {
            beastDemonTotal += MailBags::PlacesOf(mail);
            if (bags.isBeastDemonBagFull(beastDemonTotal)) {
                continue;
            }
        }
        pick.ids.push_back(static_cast<int>(mail.PublicMailId));
    }
    pick.isOrbBagOverflowing = bags.isOrbBagFull(orbTotal);
    pick.isBeastDemonBagOverflowing = bags.isBeastDemonBagFull(beastDemonTotal);
    return pick;
}

}  // namespace ember

#include "screens/mail/MailBags.h"

#include <algorithm>
#include <limits>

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

namespace {

constexpr int MOST_PLACES = std::numeric_limits<int>::max();

/// A running total of places that stays a whole number however many mails come.
int AddPlaces(int total, int places) {
    return static_cast<int>(std::min<int64_t>(int64_t{total} + places, MOST_PLACES));
}

}  // namespace

// The count is the server's word: one past what a whole number holds fills the bag rather than wrapping, and
// a negative one frees no places for the mails after it.
int MailBags::PlacesOf(const UserMailInfo& mail) {
    if (mail.ItemCount <= Decimal(0)) {
        return 0;
    }
    if (mail.ItemCount >= Decimal(MOST_PLACES)) {
        return MOST_PLACES;
    }
    return mail.ItemCount.ToInt();
}

ReceiveAllPick PickReceiveAll(const std::vector<UserMailInfo>& mails, const MailBags& bags) {
    int orbTotal = 0;
    int beastDemonTotal = 0;
    ReceiveAllPick pick;
    for (const UserMailInfo& mail : mails) {
        if (bags.isOrbLike(mail)) {
            orbTotal = AddPlaces(orbTotal, MailBags::PlacesOf(mail));
            if (bags.isOrbBagFull(orbTotal)) {
                continue;
            }
        } else if (bags.isCompleteBeastDemon(mail)) {
            beastDemonTotal = AddPlaces(beastDemonTotal, MailBags::PlacesOf(mail));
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

#pragma once

#include <functional>
#include <vector>

#include "player/records/UserMailInfo.h"

namespace ember {

/// What the mailbox asks of the two bags that mails can fill: the orb bag, which also takes the items of the
/// bag filter, and the beast-demon bag, which only whole beast demons fill.
struct MailBags {
    std::function<bool(const UserMailInfo&)> isOrbLike;
    std::function<bool(const UserMailInfo&)> isCompleteBeastDemon;
    /// Whether fewer places are free than that many.
    std::function<bool(int)> isOrbBagFull;
    std::function<bool(int)> isBeastDemonBagFull;

    /// The bags of the player's models.
    static MailBags Live();

    /// The count of the mail, as a whole number of places.
    static int PlacesOf(const UserMailInfo& mail);
};

/// The mails that receive-all takes, and which bags overflowed.
struct ReceiveAllPick {
    std::vector<int> ids;
    bool isOrbBagOverflowing = false;
    bool isBeastDemonBagOverflowing = false;
};

/// Walks the mails in order with a running total for each bag. A mail that does not fit still counts, so once
/// one does not, no later mail of that bag is taken either; every other mail is taken. Expiry is not tested.
ReceiveAllPick PickReceiveAll(const std::vector<UserMailInfo>& mails, const MailBags& bags);

}  // namespace ember

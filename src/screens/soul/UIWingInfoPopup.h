#pragma once

#include "core/resources/ResourceType.h"
#include "player/models/wing/WingCache.h"
#include "screens/soul/DemonPowerInfoKind.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/types/MailType.h"

namespace ember {

using WingInfoModel =
    DemonPowerInfoKind<Player::WingCache, Player::WingUpgradeCache, vantel::ResponseUpgradeWing>;

/// The wing popup's atlas, mail kind and texts.
struct WingInfoKind : WingInfoModel {
    static constexpr ResourceType ATLAS = ResourceType::ATLAS_WING;
    static constexpr Player::OrbEquipType ORB_EQUIP_TYPE = Player::OrbEquipType::Wing;
    static constexpr MailType MAIL_KIND = MailType::Wing;
    static constexpr TextId FIRST_IN_LIST_TEXT{20905};
    static constexpr TextId LAST_IN_LIST_TEXT{20906};
    static constexpr TextId SHORT_OF_COPIES_TEXT{21532};
};

/// The info popup of one wing: see `DemonPowerInfoPopup`.
class UIWingInfoPopup : public DemonPowerInfoPopup<WingInfoKind> {};

}  // namespace ember

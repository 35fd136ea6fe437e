#pragma once

#include "core/resources/ResourceType.h"
#include "player/models/ego/EgoCache.h"
#include "screens/soul/DemonPowerInfoKind.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/types/MailType.h"

namespace ember {

using EgoInfoModel =
    DemonPowerInfoKind<Player::EgoCache, Player::EgoUpgradeCache, vantel::ResponseUpgradeEgo>;

/// The ego popup's atlas, mail kind and texts.
struct EgoInfoKind : EgoInfoModel {
    static constexpr ResourceType ATLAS = ResourceType::ATLAS_EGO;
    static constexpr Player::OrbEquipType ORB_EQUIP_TYPE = Player::OrbEquipType::Ego;
    static constexpr MailType MAIL_KIND = MailType::Ego;
    static constexpr TextId FIRST_IN_LIST_TEXT{20907};
    static constexpr TextId LAST_IN_LIST_TEXT{20908};
    static constexpr TextId SHORT_OF_COPIES_TEXT{21533};
};

/// The info popup of one ego: see `DemonPowerInfoPopup`.
class UIEgoInfoPopup : public DemonPowerInfoPopup<EgoInfoKind> {};

}  // namespace ember

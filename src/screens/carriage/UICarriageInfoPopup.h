#pragma once

#include "core/resources/ResourceType.h"
#include "player/models/carriage/Carriage.h"
#include "screens/soul/DemonPowerInfoKind.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/types/MailType.h"

namespace ember {

namespace vantel {
struct ResponseUpgradeCarriage;
}

using CarriageInfoModel =
    DemonPowerInfoKind<Player::CarriageCache, Player::CarriageUpgradeCache, vantel::ResponseUpgradeCarriage>;

/// The carriage popup's atlas, mail kind and texts. A carriage has no look, element or level information,
/// and its skill is only told to be there.
struct CarriageInfoKind : CarriageInfoModel {
    static constexpr ResourceType ATLAS = ResourceType::ATLAS_CARRIAGE;
    static constexpr Player::OrbEquipType ORB_EQUIP_TYPE = Player::OrbEquipType::Carriage;
    static constexpr MailType MAIL_KIND = MailType::Carriage;
    static constexpr TextId FIRST_IN_LIST_TEXT{20909};
    static constexpr TextId LAST_IN_LIST_TEXT{20910};
    static constexpr TextId SHORT_OF_COPIES_TEXT{12751};
    static constexpr TextId NO_SKILL_TEXT{12771};
    static constexpr TextId SKILL_NOT_SHOWN_TEXT{16051};
    static constexpr bool TRANSPORT_SET = true;

    /// The carriage panel, when it is alive.
    static void RefreshOwnerPanel();
    /// None when the carriage effect table lacks the type.
    static const Player::Carriage::SoulEffectCache* FindSoulEffectCache(vantel::SoulEffectType type);
};

/// The info popup of one carriage: see `DemonPowerInfoPopup`.
class UICarriageInfoPopup : public DemonPowerInfoPopup<CarriageInfoKind> {};

}  // namespace ember

#pragma once

#include "core/resources/ResourceType.h"
#include "player/models/soul/SoulCache.h"
#include "screens/soul/DemonPowerInfoKind.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/types/MailType.h"

namespace ember {

using SoulInfoModel =
    DemonPowerInfoKind<Player::SoulCache, Player::SoulUpgradeCache, vantel::ResponseUpgradeSoul>;

/// The soul popup's atlas, mail kind and texts.
struct SoulInfoKind : SoulInfoModel {
    static constexpr ResourceType ATLAS = ResourceType::ATLAS_SOUL;
    static constexpr Player::OrbEquipType ORB_EQUIP_TYPE = Player::OrbEquipType::Soul;
    static constexpr MailType MAIL_KIND = MailType::Soul;
    static constexpr TextId FIRST_IN_LIST_TEXT{20903};
    static constexpr TextId LAST_IN_LIST_TEXT{20904};
    static constexpr TextId SHORT_OF_COPIES_TEXT{12751};

    /// A soul that the labyrinth's table rewards for its expeditions.
    static bool HasExpeditionRewards(int soulId);
    static void OpenExpeditionDetail(int soulId);
};

/// The info popup of one soul: see `DemonPowerInfoPopup`.
class UISoulInfoPopup : public DemonPowerInfoPopup<SoulInfoKind> {};

}  // namespace ember

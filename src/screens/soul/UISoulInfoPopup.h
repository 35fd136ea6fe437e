#pragma once

#include "core/resources/ResourceType.h"
#include "engine/base/OrderedMap.h"
#include "player/models/soul/SoulCache.h"
#include "screens/soul/CompanionSkillTexts.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/types/MailType.h"

namespace ember {

/// What the soul popup asks of the soul model.
struct SoulInfoKind {
    using Cache = Player::SoulCache;

    static constexpr ResourceType ATLAS = ResourceType::ATLAS_SOUL;
    static constexpr MailType MAIL_KIND = MailType::Soul;
    static constexpr TextId FIRST_IN_LIST_TEXT{20903};
    static constexpr TextId LAST_IN_LIST_TEXT{20904};
    static constexpr TextId SHORT_OF_COPIES_TEXT{12751};

    static Cache& CacheOf(int id);
    static const OrderedMap<int, std::vector<std::shared_ptr<Player::SoulUpgradeCache>>>& Upgrades();
    static int Look();
    static Task<vantel::ResponseUpgradeSoul> Upgrade(int id, int level);
    static Task<vantel::ResponseBase> Equip(int id);
    static Task<vantel::ResponseBase> UnEquip(int id);
    static void ShowOnFighter();
    static Task<vantel::ResponseBase> ChangeLook(int look);
    static CompanionSkillTexts::SkillTexts GetSkillDesc(const vantel::SoulSkillData& skill,
                                                        const std::vector<float>& params);
};

/// The info popup of one soul: see `DemonPowerInfoPopup`.
class UISoulInfoPopup : public DemonPowerInfoPopup<SoulInfoKind> {};

}  // namespace ember

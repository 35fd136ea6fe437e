#pragma once

#include "core/resources/ResourceType.h"
#include "engine/base/OrderedMap.h"
#include "player/models/ego/EgoCache.h"
#include "screens/soul/CompanionSkillTexts.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/types/MailType.h"

namespace ember {

/// What the ego popup asks of the ego model.
struct EgoInfoKind {
    using Cache = Player::EgoCache;

    static constexpr ResourceType ATLAS = ResourceType::ATLAS_EGO;
    static constexpr MailType MAIL_KIND = MailType::Ego;
    static constexpr TextId FIRST_IN_LIST_TEXT{20907};
    static constexpr TextId LAST_IN_LIST_TEXT{20908};
    static constexpr TextId SHORT_OF_COPIES_TEXT{21533};

    static Cache& CacheOf(int id);
    static const OrderedMap<int, std::vector<std::shared_ptr<Player::EgoUpgradeCache>>>& Upgrades();
    static int Look();
    static Task<vantel::ResponseUpgradeEgo> Upgrade(int id, int level);
    static Task<vantel::ResponseBase> Equip(int id);
    static Task<vantel::ResponseBase> UnEquip(int id);
    static void ShowOnFighter();
    static Task<vantel::ResponseBase> ChangeLook(int look);
    static CompanionSkillTexts::SkillTexts GetSkillDesc(const vantel::SoulSkillData& skill,
                                                        const std::vector<float>& params);
};

/// The info popup of one ego: see `DemonPowerInfoPopup`.
class UIEgoInfoPopup : public DemonPowerInfoPopup<EgoInfoKind> {};

}  // namespace ember

#pragma once

#include "core/resources/ResourceType.h"
#include "engine/base/OrderedMap.h"
#include "player/models/wing/WingCache.h"
#include "screens/soul/CompanionSkillTexts.h"
#include "screens/soul/DemonPowerInfoPopup.h"
#include "tables/types/MailType.h"

namespace ember {

/// What the wing popup asks of the wing model.
struct WingInfoKind {
    using Cache = Player::WingCache;

    static constexpr ResourceType ATLAS = ResourceType::ATLAS_WING;
    static constexpr MailType MAIL_KIND = MailType::Wing;
    static constexpr TextId FIRST_IN_LIST_TEXT{20905};
    static constexpr TextId LAST_IN_LIST_TEXT{20906};
    static constexpr TextId SHORT_OF_COPIES_TEXT{21532};

    static Cache& CacheOf(int id);
    static const OrderedMap<int, std::vector<std::shared_ptr<Player::WingUpgradeCache>>>& Upgrades();
    static int Look();
    static Task<vantel::ResponseUpgradeWing> Upgrade(int id, int level);
    static Task<vantel::ResponseBase> Equip(int id);
    static Task<vantel::ResponseBase> UnEquip(int id);
    static void ShowOnFighter();
    static Task<vantel::ResponseBase> ChangeLook(int look);
    static CompanionSkillTexts::SkillTexts GetSkillDesc(const vantel::SoulSkillData& skill,
                                                        const std::vector<float>& params);
};

/// The info popup of one wing: see `DemonPowerInfoPopup`.
class UIWingInfoPopup : public DemonPowerInfoPopup<WingInfoKind> {};

}  // namespace ember

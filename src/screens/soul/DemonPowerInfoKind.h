#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/OrderedMap.h"
#include "screens/soul/CompanionSkillTexts.h"

namespace ember {

namespace vantel {
struct ResponseBase;
}

/// What an info popup asks of its companion's model. Each kind defines these for its own caches in its
/// popup's source, and adds its atlas, mail kind and texts.
template <class CacheType, class UpgradeCache, class Upgraded>
struct DemonPowerInfoKind {
    using Cache = CacheType;

    static Cache& CacheOf(int id);
    static const OrderedMap<int, std::vector<std::shared_ptr<UpgradeCache>>>& Upgrades();
    static int Look();
    static Task<Upgraded> Upgrade(int id, int level);
    static Task<vantel::ResponseBase> Equip(int id);
    static Task<vantel::ResponseBase> UnEquip(int id);
    static void ShowOnFighter();
    static Task<vantel::ResponseBase> ChangeLook(int look);
    static CompanionSkillTexts::SkillTexts GetSkillDesc(const vantel::SoulSkillData& skill,
                                                        const std::vector<float>& params);
};

}  // namespace ember

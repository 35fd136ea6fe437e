/*
 * Carries out the steps that follow a companion reward, each as a separate call: test whether it
 * is unowned, mark it as new, announce it, and bring the models up to date. The steps switch on
 * the reward's kind and read ownership and grade from the cached models, not from a fresh answer
 * of the backend. The fetches and equips are started without being waited for, so the models may
 * still hold the old state when a call returns.
 */
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/ego/Ego.h"
#include "player/models/orbs/Orb.h"
#include "player/models/soul/Soul.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/models/wing/Wing.h"
#include "player/ports/CompanionModels.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/server_companions/CompanionServices.h"
#include "ui/notices/UINoticeManager.h"

// What a reward of companions does to their models: the new marks, the chat's announcement, and the
// backend's lists fetched again.

namespace ember {

namespace {

/// Above this grade an orb or a carriage is told in the chat, and a whole beast demon from the next one.
constexpr int ANNOUNCED_GRADE = 4;
constexpr int ANNOUNCED_BEAST_DEMON_GRADE = 5;
/// An orb from this grade opens the acquisition popup.
constexpr int ACQUISITION_ORB_GRADE = 3;
constexpr TextId APPEARANCE_CHANGED_TEXT{10381};

CompanionRules& Companions() {
    return UserInfoManager::Instance().Companions();
}

CompanionServices& Services() {
    return UserInfoManager::Instance().Services().Of<CompanionServices>();
}

// The map is keyed by int, so the reward's 64-bit id is narrowed first. Null stands both for an id
// that the map lacks and for an entry with an empty pointer.
template <class Map>
auto* CacheIn(Map& map, int64_t id) {
    auto* cache = map->Find(static_cast<int>(id));
    return cache && *cache ? cache->get() : nullptr;
}

/// The list again when one of the kind is worn; else the first of the reward is worn.
template <class Worn, class Refresh, class Equip>
void RefreshOrWear(Worn& worn, int64_t firstId, Refresh refresh, Equip equip) {
    // Nothing worn is expressed by an empty cache, not by a null pointer, so the worn pointer must
    // be set. With nothing worn, a firstId of 12 equips 12, while -1 means that there is nothing
    // to wear and only fetches the list.
    if (!(*worn)->IsEmpty() || firstId < 0) {
        (void)refresh();
        return;
    }
    (void)equip(static_cast<int>(firstId));
}

/// A new look is worn at once, when the reward is announced.
Task<> WearNewAppearance(int64_t firstId, bool announce) {
    const Player::SpecialAppearanceCache* look =
        CacheIn(Player::SpecialAppearance::SpecialAppearanceIdMap, firstId);
    // This is tested before the fetch below, so it sees ownership as cached until then. A look
    // already held, an unknown id or an unannounced reward leaves the character's appearance
    // alone.
    if (announce && look && !look->HasSpecialAppearance()) {
        UserInfoManager::Instance().Character().SetAppearanceType(
            static_cast<PromotionType>(look->AppearanceType()));
        UINoticeManager::ShowDefaultNotice(APPEARANCE_CHANGED_TEXT);
    }
    // Runs in every case, so the list is fetched even when no look was put on.
    co_await Player::SpecialAppearance::AsyncGetSpecialAppearanceList();
}

void AddNewOrb(int64_t id, bool announce) {
    const Player::OrbCache* orb = CacheIn(Player::Orb::OrbIdMap, id);
    // An orb id that the model does not know gets neither the mark nor the popup.
    if (!orb) {
        return;
    }
    Companions().AddNewOrbList(static_cast<int>(id));
    // The flag decides only about the popup, as the mark is already set. An announced orb of grade
    // 3 opens it; one of grade 2 is just marked.
    if (announce && orb->Grade() >= ACQUISITION_ORB_GRADE) {
        Services().OpenItemAcquisition(MailType::Orb, static_cast<int>(id));
    }
}

}  // namespace

// True needs a known companion that the player does not hold. False therefore does not prove
// ownership: it also covers an unknown id and the kinds without a case, among them orbs and beast
// demons.
bool CompanionModels::IsUnownedCompanion(MailType kind, int64_t id) {
    switch (kind) {
        case MailType::Soul: {
            const Player::SoulCache* soul = CacheIn(Player::Soul::SoulIdMap, id);
            return soul && !soul->HasSoul();
        }
        case MailType::Wing: {
            const Player::WingCache* wing = CacheIn(Player::Wing::WingIdMap, id);
            return wing && !wing->HasWing();
        }
        case MailType::Ego: {
            const Player::EgoCache* ego = CacheIn(Player::Ego::EgoIdMap, id);
            return ego && !ego->HasEgo();
        }
        case MailType::Carriage: {
            const Player::CarriageCache* carriage = CacheIn(Player::Carriage::CarriageIdMap, id);
            return carriage && !carriage->HasCarriage();
        }
        case MailType::SpecialAppearance: {
            const Player::SpecialAppearanceCache* look =
                CacheIn(Player::SpecialAppearance::SpecialAppearanceIdMap, id);
            return look && !look->HasSpecialAppearance();
        }
        default:
            return false;
    }
}

// Apart from orbs, the kinds hand the id and the flag on without looking the id up here, so an
// unknown id is passed along too.
void CompanionModels::AddNewCompanion(MailType kind, int64_t id, bool announce) {
    const auto companionId = static_cast<int>(id);
    switch (kind) {
        case MailType::Soul:
            Companions().AddNewSoulList(companionId, announce);
            return;
        case MailType::Wing:
            Companions().AddNewWingList(companionId, announce);
            return;
        case MailType::Ego:
            Companions().AddNewEgoList(companionId, announce);
            return;
        case MailType::Carriage:
            Companions().AddNewCarriageList(companionId, announce);
            return;
        case MailType::BeastDemon:
            Companions().AddNewBeastDemonList(companionId, announce);
            return;
        case MailType::SpecialAppearance:
            Companions().AddNewAppearanceList(companionId, announce);
            return;
        case MailType::Orb:
            // The orb list takes no announce flag, so the helper handles the flag itself.
            AddNewOrb(id, announce);
            return;
        default:
            return;
    }
}

// Carriages, orbs and beast demons can reach the chat; other kinds pass through without effect, as
// does an id that the model does not know.
void CompanionModels::AnnounceCompanion(MailType kind, int64_t id) {
    const auto companionId = static_cast<int>(id);
    if (kind == MailType::Carriage) {
        const Player::CarriageCache* carriage = CacheIn(Player::Carriage::CarriageIdMap, id);
        // The limit itself counts: grade 4 is told, grade 3 is not.
        if (carriage && carriage->Grade() >= ANNOUNCED_GRADE) {
            Services().SendDemonPowerSystemMessage(SummonItemType::CARRIAGE, companionId);
        }
    } else if (kind == MailType::Orb) {
        const Player::OrbCache* orb = CacheIn(Player::Orb::OrbIdMap, id);
        if (orb && orb->Grade() >= ANNOUNCED_GRADE) {
            Services().SendDemonPowerSystemMessage(SummonItemType::ORB, companionId);
        }
    } else if (kind == MailType::BeastDemon) {
        const Player::BeastDemonCache* beast = CacheIn(Player::BeastDemon::BeastDemonIdMap, id);
        // An incomplete beast demon stays silent at any grade. A complete one of grade 4 is silent
        // as well, though an orb or a carriage of that grade is told.
        if (beast && beast->IsComplete() && beast->Grade() >= ANNOUNCED_BEAST_DEMON_GRADE) {
            Services().SendDemonPowerSystemMessage(SummonItemType::BEAST_DEMON, companionId);
        }
    }
}

// The callback is moved into the lambda because the fetch is not awaited and may finish after this
// method has returned.
void CompanionModels::FetchNewOrbs(std::function<void(std::vector<NewOrb>)> onNewOrbs) {
    (void)Player::Orb::FetchAndNotifyNewOrbsAsync(
        [onNewOrbs = std::move(onNewOrbs)](const Player::OrbList& orbs) {
            std::vector<NewOrb> fresh;
            for (const std::shared_ptr<Player::OrbCache>& orb : orbs) {
                // Each entry's openInfo captures its own shared pointer, so the orb stays alive as
                // long as the entry does, even if the model drops it.
                fresh.push_back({.id = orb->Id(), .setResName = orb->SetResName(), .openInfo = [orb] {
                                     Player::Orb::OpenOrbInfoPopUp(
                                         orb, /*hasOrb=*/true, Player::OrbEquipType::None,
                                         Player::OrbCache::NONE, Player::OrbCache::NONE,
                                         /*hasData=*/false, Player::OrbDetailType::Equip, 0,
                                         Player::OrbCache::NONE, {});
                                 }});
            }
            // Calling an empty std::function throws, so a caller that passes none is skipped here.
            if (onNewOrbs) {
                onNewOrbs(std::move(fresh));
            }
        });
}

// The flag matters only to looks, and firstId only to the kinds that can be put on. For orbs and
// beast demons the list is fetched whatever the two hold.
void CompanionModels::RefreshAfterReward(MailType kind, int64_t firstId, bool announce) {
    switch (kind) {
        case MailType::Soul:
            // The fetch and the equip are passed as functions, and RefreshOrWear calls exactly one
            // of them.
            RefreshOrWear(Player::Soul::EquipSoulCache, firstId, Player::Soul::AsyncGetSoulList,
                          Player::Soul::AsyncEquipSoul);
            return;
        case MailType::Wing:
            RefreshOrWear(Player::Wing::EquipWingCache, firstId, Player::Wing::AsyncGetWingList,
                          Player::Wing::AsyncEquipWing);
            return;
        case MailType::Ego:
            RefreshOrWear(Player::Ego::EquipEgoCache, firstId, Player::Ego::AsyncGetEgoList,
                          Player::Ego::AsyncEquipEgo);
            return;
        case MailType::Carriage:
            RefreshOrWear(Player::Carriage::EquipCarriageCache, firstId,
                          Player::Carriage::AsyncGetCarriageList, Player::Carriage::AsyncEquipCarriage);
            return;
        case MailType::Orb:
            (void)Player::Orb::AsyncGetOrbList();
            return;
        case MailType::SpecialAppearance:
            (void)WearNewAppearance(firstId, announce);
            return;
        case MailType::BeastDemon:
            (void)Player::BeastDemon::AsyncGetBeastDemonList(true);
            return;
        default:
            return;
    }
}

}  // namespace ember

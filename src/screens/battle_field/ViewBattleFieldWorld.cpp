/*
 * Draws the battle field map: each area shows a monster that attacks at random intervals, its
 * name, the flags of the leading troops and the icon of the first place's reward. CreateMonster is
 * the way in; it replaces the model, restarts the attack loop, then looks up the reward and ties
 * the icon's click to the matching reward popup. The battle field and the world battle field share
 * these steps and differ in their tables and popups. The remaining components bind their widgets
 * and offer small setters for them.
 */
#include "screens/battle_field/ViewBattleFieldWorld.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/graphics/Sprites.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/orbs/Orb.h"
#include "screens/battle_field/UIBattleFieldRewardInfoPopup.h"
#include "screens/battle_field/UIShockTroopRewardInfoPopup.h"
#include "screens/shock_troop/ViewShockTroopFlag.h"
#include "screens/world_battle_field/RewardRangeRows.h"
#include "screens/world_battle_field/UIWorldBattleFieldRewardInfoPopup.h"
#include "screens/world_battle_field/UIWorldBattleFieldShockTroopRewardInfoPopup.h"
#include "tables/TableManager.h"
#include "tables/mail/MailbundleManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/BattleFieldRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WorldBattleFieldRows.h"
#include "tables/types/MailType.h"
#include "ui/effects/SpriteAnimator.h"

namespace ember {
namespace {

// Bounds of the pause between two attacks. Each area draws its own pause anew every time, which
// keeps the monsters from striking in step.
constexpr double MIN_ATTACK_GAP_SECONDS = 1.5;
constexpr double MAX_ATTACK_GAP_SECONDS = 4;
/// One map model serves every monster: it takes the picture that the prefab names.
constexpr const char* MAP_MODEL_TEMPLATE = "ViewBattleFieldMonster";
// The sprites in this atlas are looked up by the monster's prefab name.
constexpr const char* MONSTER_ATLAS = "MonsterAtlas";

// Gives a pointer to the row, or null when the position is off the table: with three rows, 2 gives
// the last one, while -1 and 3 give null. The pointer leads into the table itself, so it is good
// only as long as the table stays in place.
template <class Rows>
auto* RowAt(const Rows& rows, int64_t position) {
    return position >= 0 && static_cast<size_t>(position) < rows.size() ? &rows[position] : nullptr;
}

/// The entries of the bundle that the group pays the first place; none for a bundle off its table.
template <class Groups>
std::vector<vantel::MailBundleDto> FirstRewardEntries(
    const Groups& groups, const std::vector<vantel::BattleFieldRewardData>& rewards, int groupId) {
    // Index 0 asks for the group's first range, the one that holds the first place.
    const vantel::BattleFieldRewardData* reward = RewardRangeRows::GroupReward(groups, rewards, groupId, 0);
    if (!reward) {
        return {};
    }
    // The reward's mailBundleId serves as a position in the bundle table, and the id of the row
    // found there is what GetMailBundle takes.
    const vantel::MailBundleData* bundle = RowAt(SharedData().mailBundleData, reward->mailBundleId);
    if (!bundle) {
        return {};
    }
    return MailbundleManager::GetMailBundle(bundle->id);
}

/// The popup is had at click time; without one the click does nothing.
template <class Popup, class Cache>
void OpenWith(const std::shared_ptr<Cache>& cache) {
    if (const Ref<Popup> popup = UIManagedPanel::Get<Popup>()) {
        popup->Open(cache);
    }
}

// Hides every flag before showing the first ones, so a shorter ranking leaves no flag of the last
// one behind. With five flags, three rankings show three flags and eight rankings show five. The
// entry type is a parameter because both kinds of battle field ranking come through here.
template <class Entry>
void FillTroopFlags(const std::vector<Ref<ViewShockTroopFlag>>& flags, const std::vector<Entry>& rankings) {
    for (const Ref<ViewShockTroopFlag>& flag : flags) {
        flag->GetNode().SetActive(false);
    }
    const size_t count = std::min(rankings.size(), flags.size());
    for (size_t index = 0; index < count; ++index) {
        flags[index]->SetUI(rankings[index]).GetNode().SetActive(true);
    }
}

}  // namespace

REGISTER_COMPONENT(ViewBattleFieldMonster);
REGISTER_COMPONENT(ViewBattleFieldCharacter);
REGISTER_COMPONENT(ViewBattleFieldMonsterArea);
REGISTER_COMPONENT(ViewBattleFieldWorld);
REGISTER_COMPONENT(ViewBattleFieldAttackCount);

void ViewBattleFieldMonster::Bind(Bindings& b) {
    Component::Bind(b);
    b("Animator", Animator);
    b("_imageModel", _imageModel);
}

// Looks for the sprite before touching the image. On false the old picture is still in place, so
// the caller has to hide the model, as ReplaceMonster does with this result.
bool ViewBattleFieldMonster::SetModel(std::string_view prefabName) {
    if (!Sprites::HasSprite(MONSTER_ATLAS, prefabName)) {
        return false;
    }
    _imageModel->SetSprite(Sprites::Get(MONSTER_ATLAS, prefabName));
    return true;
}

ViewBattleFieldMonster& ViewBattleFieldMonster::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewBattleFieldCharacter::Bind(Bindings& b) {
    Component::Bind(b);
    b("SpriteAnimator", SpriteAnimator);
    b("_goCrown", _goCrown);
}

ViewBattleFieldCharacter& ViewBattleFieldCharacter::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// The crown is switched apart from the character. A character that is shown again keeps its last
// crown state until this is called.
ViewBattleFieldCharacter& ViewBattleFieldCharacter::SetActiveCrown(bool active) {
    _goCrown->SetActive(active);
    return *this;
}

void ViewBattleFieldMonsterArea::Bind(Bindings& b) {
    Component::Bind(b);
    b("_monsterParent", _monsterParent);
    b("_buttonDetail", _buttonDetail);
    b("_buttonRewardItem", _buttonRewardItem);
    b("_imageRewardItem", _imageRewardItem);
    b("_goRewardItem", _goRewardItem);
    b("ImageArea", ImageArea);
    b("TextMonsterName", TextMonsterName);
    b("ViewBattleFieldCharacters", ViewBattleFieldCharacters);
    b("ViewShockTroopFlags", ViewShockTroopFlags);
}

void ViewBattleFieldMonsterArea::ShowTroopFlags(const std::vector<vantel::BattleFieldRankingData>& rankings) {
    FillTroopFlags(ViewShockTroopFlags, rankings);
}

void ViewBattleFieldMonsterArea::ShowTroopFlags(
    const std::vector<vantel::WorldBattleFieldRankingData>& rankings) {
    FillTroopFlags(ViewShockTroopFlags, rankings);
}

ViewBattleFieldMonsterArea& ViewBattleFieldMonsterArea::SetOnClickDetail(Action action) {
    _buttonDetail->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewBattleFieldMonsterArea& ViewBattleFieldMonsterArea::SetOnClickRewardItem(Action action) {
    _buttonRewardItem->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewBattleFieldMonsterArea& ViewBattleFieldMonsterArea::SetImageRewardItem(const Sprite& sprite) {
    _imageRewardItem->SetSprite(sprite);
    return *this;
}

ViewBattleFieldMonsterArea& ViewBattleFieldMonsterArea::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

ViewBattleFieldMonsterArea& ViewBattleFieldMonsterArea::SetActiveRewardItem(bool active) {
    _goRewardItem->SetActive(active);
    return *this;
}

// Takes the shared pointer because the reward click holds on to the cache; showing the monster
// only reads it during the call.
void ViewBattleFieldMonsterArea::CreateMonster(
    const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache) {
    ShowMonster(*cache);
    SetRewardImage(cache);
}

void ViewBattleFieldMonsterArea::CreateMonster(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    ShowMonster(*cache);
    SetRewardImage(cache);
}

void ViewBattleFieldMonsterArea::ShowMonster(const Player::BattleField::BattleFieldMonsterCache& cache) {
    ReplaceMonster(cache.PrefabName(), cache.NameWithLevel());
    // The loop of the former monster never ends by itself and would go on beside the new one,
    // triggering attacks twice as often. This stops every routine of the area, so any other
    // routine has to be started after it.
    StopAllRoutines();
    StartRoutine(attackLoop, AttackLoop());
}

void ViewBattleFieldMonsterArea::ReplaceMonster(const std::string& prefabName,
                                                const std::string& nameWithLevel) {
    if (_viewBattleFieldMonster) {
        _viewBattleFieldMonster->GetNode().Destroy();
        // Cleared at once, so that if no new model can be had the reference is empty and does not
        // lead to the destroyed one. The name is set in either case, and AttackLoop then skips its
        // trigger.
        _viewBattleFieldMonster = {};
    }
    if (Node* model = ResourceManager::Instance().GetGameObject(ResourceType::PREFAB_BATTLEFIELD,
                                                                MAP_MODEL_TEMPLATE, &*_monsterParent)) {
        _viewBattleFieldMonster = model->GetComponent<ViewBattleFieldMonster>();
    }
    TextMonsterName->SetText(nameWithLevel);
    // A prefab without a picture leaves the spot with its name and rankers only.
    if (_viewBattleFieldMonster) {
        // The argument is evaluated first, so the picture is in place before the model is shown,
        // and a false result hides the model.
        _viewBattleFieldMonster->SetActive(_viewBattleFieldMonster->SetModel(prefabName));
    }
}

// Waits before the first attack as well, and in real time, so the pauses do not depend on the
// game's time scale. The model and its animator are checked on each round, as a spot may have
// neither.
Routine ViewBattleFieldMonsterArea::AttackLoop() {
    while (true) {
        co_await WaitSecondsRealtime(Random::Range(MIN_ATTACK_GAP_SECONDS, MAX_ATTACK_GAP_SECONDS));
        if (_viewBattleFieldMonster && _viewBattleFieldMonster->Animator) {
            _viewBattleFieldMonster->Animator->SetTrigger(Attack);
        }
    }
}

// The click action captures the shared pointer, which keeps the cache alive for as long as the
// button holds the action. Whether the monster is a boss is asked at the click, and a boss opens
// the popup that also lists what the shock troop earns.
void ViewBattleFieldMonsterArea::SetRewardImage(
    const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache) {
    ShowFirstReward(FirstRewardEntries(SharedData().battleFieldRewardGroupData,
                                       Player::BattleField::BattleFieldRewardData(), cache->RewardGroupId()),
                    [cache] {
                        if (cache->IsBoss()) {
                            UIShockTroopRewardInfoPopup::Open(cache);
                        } else {
                            OpenWith<UIBattleFieldRewardInfoPopup>(cache);
                        }
                    });
}

void ViewBattleFieldMonsterArea::SetRewardImage(
    const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache) {
    // The same steps with the world battle field's reward groups, reward data and popups; both of
    // its popups are opened through OpenWith.
    ShowFirstReward(
        FirstRewardEntries(SharedData().worldBattleFieldRewardGroupData,
                           Player::WorldBattleField::BattleFieldRewardData(), cache->RewardGroupId()),
        [cache] {
            if (cache->IsBoss()) {
                OpenWith<UIWorldBattleFieldShockTroopRewardInfoPopup>(cache);
            } else {
                OpenWith<UIWorldBattleFieldRewardInfoPopup>(cache);
            }
        });
}

void ViewBattleFieldMonsterArea::ShowFirstReward(const std::vector<vantel::MailBundleDto>& entries,
                                                 Action onClick) {
    // Hidden first, because ShowRewardEntry leaves the icon alone when it has nothing to show, and
    // the reward of the former monster would stay visible.
    SetActiveRewardItem(false);
    ShowRewardEntry(entries, std::move(onClick));
}

// Shows the first entry alone, whatever follows it in the bundle. A false result means that
// neither the icon nor its click action was changed, so a caller that reuses the area has to hide
// the old icon itself, as ShowFirstReward does.
bool ViewBattleFieldMonsterArea::ShowRewardEntry(const std::vector<vantel::MailBundleDto>& entries,
                                                 Action onClick) {
    if (entries.empty() || entries.front().itemId < 0) {
        return false;
    }
    const vantel::MailBundleDto& entry = entries.front();
    // The mail type decides where the item id belongs: for an orb it is a key of the orb map,
    // otherwise one of the item table. The same number can therefore mean two different things.
    const bool isOrb = static_cast<MailType>(entry.mailType) == MailType::Orb;
    // Find gives a pointer to the stored shared pointer, so there are two ways to have no orb: no
    // entry for the id, or an entry that holds null. Both are tested before the orb is used.
    const std::shared_ptr<Player::OrbCache>* orb =
        isOrb ? Player::Orb::OrbIdMap->Find(entry.itemId) : nullptr;
    // An orb that the tables lack, as the server may name, has no icon to show.
    if (isOrb && (!orb || !*orb)) {
        return false;
    }
    SetActiveRewardItem(true).SetOnClickRewardItem(std::move(onClick));
    if (isOrb) {
        SetImageRewardItem(ResourceManager::GetSprite(ResourceType::ATLAS_ORB, (*orb)->ResName()));
    } else if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(entry.itemId)) {
        SetImageRewardItem(ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, item->ResName));
    }
    return true;
}

void ViewBattleFieldWorld::Bind(Bindings& b) {
    Component::Bind(b);
    b("ViewBattleFieldMonsterAreas", ViewBattleFieldMonsterAreas);
    // The boss area is bound apart from the list of ordinary areas, so a loop over that list does
    // not reach it.
    b("ViewBattleFieldBossMonsterArea", ViewBattleFieldBossMonsterArea);
}

ViewBattleFieldWorld& ViewBattleFieldWorld::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void ViewBattleFieldAttackCount::Bind(Bindings& b) {
    Component::Bind(b);
    b("imageAttackCount", imageAttackCount);
    b("panelBattlePass", panelBattlePass);
}

// The channels are passed on in the order red, green, blue, alpha, with no range check here.
void ViewBattleFieldAttackCount::SetAttackColor(float r, float g, float b, float a) {
    imageAttackCount->SetColor(Color{r, g, b, a});
}

// Switches the panel alone; the attack count image and its colour stay as they are.
void ViewBattleFieldAttackCount::SetVisibleBattlePass(bool visible) {
    panelBattlePass->SetActive(visible);
}

}  // namespace ember

/*
 * Compares two levels of one soul, wing or ego: the one it has and the one being paged to. The
 * Open overloads record the kind and start at the companion's own level, and RefreshUI then looks
 * the cache up again by id and picks the matching upgrade table and atlas. SetSlots finds both
 * rows, dresses the two slots alike and hands the differences to ShowSides as a pair of Side
 * values.
 */
#include "screens/soul/UIDemonPowerLevelInfoPopup.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/SoulNeighbours.h"
#include "tables/wording/GradeColors.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

/// "+3 Name", or the bare name below level 1.
std::string RowName(int level, const std::string& name) {
    return level < 1 ? name : Format("+{0} {1}", level, name);
}

}  // namespace

REGISTER_COMPONENT(UIDemonPowerLevelInfoPopup);

void UIDemonPowerLevelInfoPopup::Bind(Bindings& b) {
    CompanionLevelInfoPopup::Bind(b);
    b("_currentSlot", _currentSlot);
    b("_nextSlot", _nextSlot);
    b("_holdingEffectSlots", _holdingEffectSlots);
    b("_goHoldingEffectEmpty", _goHoldingEffectEmpty);
}

void UIDemonPowerLevelInfoPopup::Open(const Player::SoulCache& soulCache, bool hasSoul) {
    OpenOn(DemonPowerType::SOUL, soulCache, hasSoul);
}

void UIDemonPowerLevelInfoPopup::Open(const Player::WingCache& wingCache, bool hasWing) {
    OpenOn(DemonPowerType::WING, wingCache, hasWing);
}

void UIDemonPowerLevelInfoPopup::Open(const Player::EgoCache& egoCache, bool hasEgo) {
    OpenOn(DemonPowerType::EGO, egoCache, hasEgo);
}

// The kind must be set before RefreshUI, which chooses table and atlas by it. The cache itself is
// not kept, just its id and level, so a later refresh shows the model's current data.
template <class Cache>
void UIDemonPowerLevelInfoPopup::OpenOn(DemonPowerType type, const Cache& cache, bool owned) {
    _curDemonPowerType = type;
    StartAt(cache.Id(), cache.Level(), owned);
    RefreshUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

// Counts the upgrade rows of the current id. Each kind must name the same table here as in
// RefreshUI, or the number of levels would not fit the rows shown.
int UIDemonPowerLevelInfoPopup::RowCount() const {
    switch (_curDemonPowerType) {
        case DemonPowerType::SOUL:
            return static_cast<int>(Player::Soul::SoulUpgradeIdMap->At(_id).size());
        case DemonPowerType::WING:
            return static_cast<int>(Player::Wing::WingUpgradeIdMap->At(_id).size());
        case DemonPowerType::EGO:
            return static_cast<int>(Player::Ego::EgoUpgradeIdMap->At(_id).size());
    }
    return 0;
}

void UIDemonPowerLevelInfoPopup::RefreshUI() {
    switch (_curDemonPowerType) {
        case DemonPowerType::SOUL:
            SetSlots(Player::Soul::GetSoulCache(_id), *Player::Soul::SoulUpgradeIdMap,
                     ResourceType::ATLAS_SOUL);
            break;
        case DemonPowerType::WING:
            SetSlots(Player::Wing::GetWingCache(_id), *Player::Wing::WingUpgradeIdMap,
                     ResourceType::ATLAS_WING);
            break;
        case DemonPowerType::EGO:
            SetSlots(Player::Ego::GetEgoCache(_id), *Player::Ego::EgoUpgradeIdMap, ResourceType::ATLAS_EGO);
            break;
    }
}

template <class Cache, class Upgrades>
void UIDemonPowerLevelInfoPopup::SetSlots(const Cache& cache, const Upgrades& upgrades, ResourceType atlas) {
    const auto& rows = upgrades.At(cache.Id());
    // A companion that is not owned is compared from level 0, whatever level its cache gives.
    // Owned at level 3 and paged to 5, the sides are the rows for 3 and 5; not owned, they are the
    // rows for 0 and 5.
    const auto& present = RowAt(rows, _hasDemonPower ? cache.Level() : 0);
    const auto& preview = RowAt(rows, _curLevel);
    const auto sideOf = [&cache](const auto& row) {
        // A Side points at the row's effect lists and does not copy them, so it must not outlive
        // the rows. The name is built from the row's level, which makes the two sides read, for
        // example, "+3 Name" and "+5 Name".
        return Side{.step = row.Level(),
                    .name = RowName(row.Level(), cache.Name()),
                    .equipTypes = &row.EquipEffecttTypes(),
                    .equipValues = &row.EquipEffecttValues(),
                    .holdingTypes = &row.HoldingEffecttTypes(),
                    .holdingValues = &row.HoldingEffecttValues(),
                    .skill = row.SoulSkillData(),
                    .skillParams = &row.SkillParams()};
    };
    // Both slots show the same companion, so grade colour and icon come from the cache and not
    // from a row. Count, level, marks and locks are cleared because the level already stands in
    // the side's name.
    for (ViewDemonPowerSlot* slot : {_currentSlot.Get(), _nextSlot.Get()}) {
        CommonUI::SetGradeColor(&slot->ImageGrade(), cache.Grade());
        slot->SetImageIcon(ResourceManager::GetSprite(atlas, cache.ResName()))
            .SetTextCount("")
            .SetTextLevel("")
            .SetActiveEquip(false)
            .SetActiveLock(false)
            .SetActiveRelease(false)
            .SetActiveOutLine(false)
            .SetActiveDefault(false)
            .SetActiveEmpty(false)
            .SetActiveRedDot(false)
            .SetActiveIcon(true)
            .SetActive(true);
        slot->SetActivePlus(false);
    }
    ShowSides(sideOf(present), sideOf(preview));
}

void UIDemonPowerLevelInfoPopup::ShowHoldingEffects(const Side& present, const Side& preview) {
    // The types passed are those of the present side alone, while values come from both. The rows
    // of one companion therefore have to list the same holding effects in the same order for the
    // values to pair up.
    ShowEffects(*present.holdingTypes, *present.holdingValues, *preview.holdingValues, _holdingEffectSlots,
                *_goHoldingEffectEmpty);
}

bool HasDemonPowerLevelInfo() {
    return true;
}

void OpenDemonPowerLevelInfo(MailType kind, int id, bool owned) {
    Ref<UIDemonPowerLevelInfoPopup> popup = UIManagedPanel::Get<UIDemonPowerLevelInfoPopup>();
    if (!popup) {
        return;
    }
    // The type of the cache selects the Open overload, and with it the kind the popup records. Any
    // other mail type opens nothing.
    switch (kind) {
        case MailType::Soul:
            popup->Open(Player::Soul::GetSoulCache(id), owned);
            break;
        case MailType::Wing:
            popup->Open(Player::Wing::GetWingCache(id), owned);
            break;
        case MailType::Ego:
            popup->Open(Player::Ego::GetEgoCache(id), owned);
            break;
        default:
            break;
    }
}

}  // namespace ember

/*
 * Draws one equipment slot and passes its taps and holds on to the caller. Both SetUI forms store
 * their values through Show, and RefreshUI then draws from those fields and the item table, while
 * SetDefaultUI draws a placeholder for a type without an item. AdditionalShowcaseEquipmentUI
 * overwrites the lock, equipped and socket marks, so it has to come after SetUI. The shake moves
 * only the node's position and is independent of what the slot shows.
 */
#include "screens/equipment/UIEquipmentSlot.h"

#include <cmath>

#include "battle/GameManager.h"
#include "core/log/DebugWrapper.h"
#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/EnemyInfoManager.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/showcase/ShowcaseRules.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"

namespace ember {

namespace {

constexpr float SHAKE_SECONDS = 0.15f;
constexpr float SHAKE_START_AMPLITUDE = 15;
constexpr float SHAKE_END_AMPLITUDE = 5;

Vector2 RandomInsideUnitCircle() {
    constexpr float FULL_TURN = 6.2831853f;
    const float angle = Random::Range(0.0f, FULL_TURN);
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // them near the centre. A draw of 0.25 gives radius 0.5, and the disc within that radius is
    // just a quarter of the whole area.
    const float radius = std::sqrt(Random::Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// A stat id of 0 and an id without a table row both give grade 0, so the caller can colour the
// socket without a check of its own.
int CraftingStatGrade(int64_t statId) {
    const CraftingStatInfoData* row =
        statId == 0 ? nullptr : TableManager::CraftingStatInfoTable().TryGetValue(statId);
    return row ? row->Grade : 0;
}

}  // namespace

REGISTER_COMPONENT(UIEquipmentSlot);

void UIEquipmentSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("IconImage", IconImage);
    b("GradeImage", GradeImage);
    b("UpgradeText", UpgradeText);
    b("EquipObj", EquipObj);
    b("LockObj", LockObj);
    b("SelectObj", SelectObj);
    b("SocketObj", SocketObj);
    b("SocketImageList", SocketImageList);
    b.Handler("OnSlotClick", &UIEquipmentSlot::OnSlotClick);
    b.Handler("OnSlotHolding", &UIEquipmentSlot::OnSlotHolding);
}

void UIEquipmentSlot::OnCreate() {
    rt = GetNode().GetComponent<RectTransform>();
}

void UIEquipmentSlot::SetUI(int64_t newDbKey, int64_t newId, int newUpgrade, bool equipped,
                            SlotAction onClick, SlotAction onHold, int index) {
    Index = index;
    Show(newDbKey, newId, newUpgrade, equipped, std::move(onClick), std::move(onHold));
}

void UIEquipmentSlot::SetUI(int64_t newDbKey, int64_t newId, int newUpgrade, bool equipped, bool enemy,
                            SlotAction onClick, SlotAction onHold) {
    // Set before Show, because the redraw inside it picks the owner of the sockets by this flag.
    isEnemy = enemy;
    Show(newDbKey, newId, newUpgrade, equipped, std::move(onClick), std::move(onHold));
}

void UIEquipmentSlot::Show(int64_t newDbKey, int64_t newId, int newUpgrade, bool equipped, SlotAction onClick,
                           SlotAction onHold) {
    dbKey = newDbKey;
    id = newId;
    upgrade = newUpgrade;
    isEquipped = equipped;
    onSlotClick = std::move(onClick);
    onSlotHold = std::move(onHold);
    RefreshUI();
}

// Clears the item and the hold action, so nothing of the last piece can be reached through the
// slot. What is tinted or switched off here, RefreshUI sets anew when a real item comes.
void UIEquipmentSlot::SetDefaultUI(ItemType type, SlotAction onClick) {
    dbKey = 0;
    id = 0;
    upgrade = 0;
    isEquipped = false;
    equipmentType = type;
    onSlotClick = std::move(onClick);
    onSlotHold = {};

    IconImage->GetNode().SetActive(true);
    IconImage->SetColor(Color::Black());
    CommonUI::SetDefaultEquipmentIcon(IconImage, type);
    UpgradeText->GetNode().SetActive(false);
    EquipObj->SetActive(false);
    GradeImage->SetEnabled(false);
    LockObj->SetActive(false);
    SocketObj->SetActive(false);
    SelectObj->SetActive(false);
}

void UIEquipmentSlot::SetIconActive(bool active) {
    IconImage->GetNode().SetActive(active);
}

void UIEquipmentSlot::RefreshUI() {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(id);
    if (!item) {
        // The lookup comes before any drawing, so an unknown id leaves the picture as it was. The
        // fields and callbacks have already been replaced by Show.
        DebugWrapper::LogErrorFormat("{0} 에 해당하는 아이템이 존재하지 않습니다", id);
        return;
    }

    IconImage->GetNode().SetActive(true);
    IconImage->SetColor(Color::White());
    GradeImage->SetEnabled(true);
    CommonUI::SetGradeColor(GradeImage, item->Grade);
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    equipmentType = item->Type;

    // Level 0 shows no text at all; level 7 shows "+7".
    UpgradeText->GetNode().SetActive(upgrade >= 1);
    if (upgrade >= 1) {
        UpgradeText->SetText("+" + std::to_string(upgrade));
    }

    // Key 0 stands for an item that nobody holds, such as a bare item id, so there are no sockets
    // to ask for.
    if (dbKey != 0) {
        CraftingRules& crafting = Owner().Crafting();
        ShowSockets(crafting.GetEquipmentSocketCount(dbKey),
                    [&](int socket) { return crafting.GetEquipmentCraftingStatId(dbKey, socket); });
    } else {
        SocketObj->SetActive(false);
    }

    EquipObj->SetActive(isEquipped);
    SelectObj->SetActive(false);
    // The lock is looked up in the player's own records, so the check for an enemy comes first and
    // keeps an enemy's key from being asked there.
    LockObj->SetActive(!isEnemy && UserInfoManager::Instance().Crafting().GetEquipmentLock(dbKey));
}

// Here the equipped mark means that the piece stands in the showcase, and the sockets are read
// from the record itself. It works on the player's pieces only; an unknown key changes nothing.
void UIEquipmentSlot::AdditionalShowcaseEquipmentUI(int64_t key) {
    UserInfoManager& user = UserInfoManager::Instance();
    const UserEquipmentInfo* piece = user.Equipment().GetEquipment(key);
    if (!piece) {
        return;
    }
    LockObj->SetActive(piece->IsLocked);
    EquipObj->SetActive(user.Showcase().IsEquippedShowcaseByDBKey(key));
    const std::vector<int64_t>& stats = piece->CraftingStatIdList;
    ShowSockets(static_cast<int>(stats.size()), [&](int socket) { return stats[socket]; });
}

void UIEquipmentSlot::SetSelectObj(bool active) {
    SelectObj->SetActive(active);
}

void UIEquipmentSlot::OnSlotClick() {
    // The copy keeps the running function alive if it calls SetUI on this slot and so replaces the
    // stored one. An empty action is skipped. OnSlotHolding does the same.
    if (const SlotAction callback = onSlotClick) {
        callback(*this);
    }
}

void UIEquipmentSlot::OnSlotHolding() {
    if (const SlotAction callback = onSlotHold) {
        callback(*this);
    }
}

void UIEquipmentSlot::StartShake() {
    // A shake cut short leaves the slot off its place: the next one starts from the place, not from there.
    if (shakeRoutine.IsRunning()) {
        GetNode().SetLocalPosition(shakeOrigin);
    }
    // Stopped only after IsRunning was asked above, since that answer decides whether the position
    // must be put back. A slot that is hidden, itself or by a parent, gets no new shake.
    shakeRoutine.StopAndClear();
    if (GetNode().ActiveInHierarchy()) {
        StartRoutine(shakeRoutine, Shake());
    }
}

// The offset is random within a circle whose radius goes from 15 to 5 over 0.15 seconds. With
// frames of 0.06 s, `elapsed` runs 0.06, 0.12 and then 0.15 instead of 0.18, so the ratio never
// passes 1. Unscaled time keeps the shake at its speed when game time is slowed or paused.
Routine UIEquipmentSlot::Shake() {
    // Kept in a member as well, so that StartShake can put the slot back when it cuts this routine
    // short.
    shakeOrigin = GetNode().LocalPosition();
    const Vector3 origin = shakeOrigin;
    float elapsed = 0;
    while (elapsed < SHAKE_SECONDS) {
        elapsed = std::min(elapsed + Time::UnscaledDeltaTime(), SHAKE_SECONDS);
        const float amplitude =
            EasingCurve::EaseOutCirc(SHAKE_START_AMPLITUDE, SHAKE_END_AMPLITUDE, elapsed / SHAKE_SECONDS);
        const Vector2 offset = RandomInsideUnitCircle() * amplitude;
        GetNode().SetLocalPosition({origin.x + offset.x, origin.y + offset.y, origin.z});
        co_await NextFrame();
    }
    // The last offset can still be up to 5 units away, so the exact place is set at the end.
    GetNode().SetLocalPosition(origin);
}

PlayerState& UIEquipmentSlot::Owner() const {
    if (isEnemy) {
        return GameManager::Instance().EnemyData();
    }
    return UserInfoManager::Instance();
}

// With 2 sockets and 4 images, the first two are shown and coloured and the other two hidden;
// sockets beyond the number of images are not drawn. `statIdAt` is asked only for indexes below
// `count`, so it may index a list of that size directly.
void UIEquipmentSlot::ShowSockets(int count, const std::function<int64_t(int)>& statIdAt) {
    SocketObj->SetActive(count > 0);
    for (int i = 0; i < static_cast<int>(SocketImageList.size()); ++i) {
        Image& pip = *SocketImageList[i];
        const bool shown = i < count;
        SetActiveIfChanged(pip.GetNode(), shown);
        if (shown) {
            CommonUI::SetGradeColor(SocketImageList[i], CraftingStatGrade(statIdAt(i)));
        }
    }
}

void UIEquipmentSlot::SetActiveIfChanged(Node& node, bool active) {
    // Compares the node's own switch, not whether it is visible, so the result is right even while
    // SocketObj is off.
    if (node.ActiveSelf() != active) {
        node.SetActive(active);
    }
}

}  // namespace ember

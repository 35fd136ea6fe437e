/*
 * Fills one reusable slot with the picture, grade frame, count and marks of an item or reward. The
 * SetUI overloads pick a fill by kind. Companion kinds look up their row in ShowCompanion and
 * passes go through ShowPassLike, and both blank the slot when there is nothing to draw. These
 * fills call Remember first, so the id, count, kind and tap handler are stored even if the slot
 * ends up blank; placeholders replace the handler alone. Since a slot is filled many times, a fill
 * also has to undo what an earlier one left on. Bind has to run before any of this, because the
 * required parts are used without a check.
 */
#include "screens/items/UIItemSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/currency/Currency.h"
#include "player/records/ItemRecords.h"
#include "player/rewards/RewardGrants.h"
#include "player/rules/items/ItemRules.h"
#include "screens/items/HeldItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/TableManager.h"
#include "tables/ports/Companions.h"
#include "tables/ports/PassIcons.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/VipRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "ui/red_dots/UIReddot.h"
#include "ui/tweens/UITweens.h"

namespace ember {

namespace {

// Used for items of type COST; the plain item fill puts the scale back to 1 for other types.
constexpr float COST_ICON_SCALE = 0.8f;
/// Wings and beast demons are drawn on a whole tile of their own, as big as the slot's frame: grown past it,
/// as a picture with a margin around it would be, they would spill over the frame and their neighbours.
constexpr float TILE_ICON_SCALE = 1;
/// VIP levels and passes wear the frame of the highest common grade.
constexpr int PASS_GRADE = 5;
// Passed to SetGradeColor when the slot is blank or holds a placeholder.
constexpr int NO_GRADE = 0;
constexpr const char* NEW_USER_GUIDE_SPRITE = "qx_ui_icon_7daygrowth";
constexpr const char* SCROLL_PLACEHOLDER_SPRITE = "icon_scroll";
constexpr const char* ORB_PLACEHOLDER_SPRITE = "ui_icon_orb";

// For parts bound as optional: where the layout has none, the call does nothing.
void SetActiveIfPresent(const Ref<Node>& node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

}  // namespace

// Kinds without a case of their own fall back to the public atlas. SetSpecialAppearanceUI relies
// on that, since its icon is looked up through here too.
ResourceType CompanionAtlas(MailType kind) {
    switch (kind) {
        case MailType::Soul:
            return ResourceType::ATLAS_SOUL;
        case MailType::Wing:
            return ResourceType::ATLAS_WING;
        case MailType::Orb:
            return ResourceType::ATLAS_ORB;
        case MailType::Ego:
            return ResourceType::ATLAS_EGO;
        case MailType::Carriage:
            return ResourceType::ATLAS_CARRIAGE;
        case MailType::BeastDemon:
            return ResourceType::ATLAS_BEASTDEMON;
        default:
            return ResourceType::ATLAS_PUBLIC;
    }
}

REGISTER_COMPONENT(UIItemSlot);

void UIItemSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("IconImage", IconImage);
    b("GradeImage", GradeImage);
    b("UpgradeText", UpgradeText);
    b("CountText", CountText);
    b("ItemReddot", ItemReddot);
    b("CoverObj", CoverObj);
    b("CheckObjTweener", CheckObjTweener);
    b("CheckObj", CheckObj);
    // A layout may lack these three parts, so every use of them goes through a null check. The
    // parts bound above are required.
    b.Optional("_goTradeAbleIcon", _goTradeAbleIcon);
    b.Optional("_imageSetIcon", _imageSetIcon);
    b.Optional("_goPieceIcon", _goPieceIcon);
    b.Handler("OnBtnClick", &UIItemSlot::OnBtnClick);
}

// The plain item form, which the level overload builds on and the kind overload falls back to. The
// stored kind is Normal, whatever kind the caller started from.
void UIItemSlot::SetUI(int64_t id, Decimal count, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::Normal);
    // Takes off the black tint that ShowPlaceholder puts on the same image.
    IconImage->SetColor(Color::White());
    HidePieceIcon();

    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(id);
    if (!item) {
        // A reused slot must not go on showing the item it held before.
        ShowNothing();
        return;
    }

    SetActiveIfPresent(_goTradeAbleIcon, Player::Currency::IsTradeAbleItem(static_cast<int>(id)));
    HideSetIcon();
    HideUpgradeText();
    IconImage->GetNode().SetActive(true);
    // A slot that showed a COST item is still at 0.8 when it is reused, so another item has to set
    // it back to 1. The scale is written only when it differs.
    if (item->Type == ItemType::COST) {
        SetIconScale(COST_ICON_SCALE);
    } else if (IconImage->GetNode().LocalScale().x != 1) {
        SetIconScale(1);
    }
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, item->ResName);
    ShowCount(count);
    CommonUI::SetGradeColor(GradeImage, item->Grade);
}

// The level goes into `upgrade` even when no label is drawn: level 3 shows "+3", level 0 leaves
// the label hidden. The label is drawn last because the plain fill hides it.
void UIItemSlot::SetUI(int64_t id, Decimal count, int level, OnSlotClick onClick) {
    SetUI(id, count, std::move(onClick));
    HideUpgradeText();
    upgrade = level;
    HidePieceIcon();
    ShowUpgradeLabel(level);
}

// VIP, pass and new-user guide kinds ignore `count` and show 1. An orb gets level 0 here, so it
// has no upgrade label; a caller with a level needs the overload that takes both. Kinds without a
// case, such as PackageItem, are drawn as plain items.
void UIItemSlot::SetUI(int64_t id, Decimal count, OnSlotClick onClick, ember::MailType kind) {
    const auto modelId = static_cast<int>(id);
    switch (kind) {
        case ember::MailType::Soul:
            return SetSoulUI(id, count, std::move(onClick));
        case ember::MailType::Vip:
            return SetVipUI(modelId, std::move(onClick));
        case ember::MailType::Wing:
            return SetWingUI(id, count, std::move(onClick));
        case ember::MailType::Orb:
            return SetOrbUI(id, count, 0, std::move(onClick));
        case ember::MailType::Ego:
            return SetEgoUI(id, count, std::move(onClick));
        case ember::MailType::Carriage:
            return SetCarriageUI(id, count, std::move(onClick));
        case ember::MailType::SeasonPass:
            return SetSeasonPassUI(modelId, std::move(onClick));
        case ember::MailType::SpecialAppearance:
            return SetSpecialAppearanceUI(id, count, std::move(onClick));
        case ember::MailType::MissionPass:
            return SetMissionPassUI(modelId, std::move(onClick));
        case ember::MailType::BeastDemon:
            return SetBeastDemonUI(id, count, std::move(onClick));
        case ember::MailType::NewUserGuideEvent:
            return SetNewUserEventGuideUI(modelId, std::move(onClick));
        default:
            return SetUI(id, count, std::move(onClick));
    }
}

// Fills the slot as a plain item first, then draws over it for kinds that have their own look.
// `onClick` is copied into the first fill and moved only into the second, which still needs it. An
// orb at level 3 thus ends with "+3" drawn by SetOrbUI, while a wing at level 3 ends without a
// label because SetWingUI hides it.
void UIItemSlot::SetUI(int64_t id, Decimal count, int level, OnSlotClick onClick, ember::MailType kind) {
    SetUI(id, count, level, onClick);
    HidePieceIcon();
    // Only a Normal item may show the trade mark. A PackageItem keeps the item drawn above but
    // loses the mark.
    SetActiveIfPresent(_goTradeAbleIcon, kind == ember::MailType::Normal &&
                                             Player::Currency::IsTradeAbleItem(static_cast<int>(id)));
    HideSetIcon();
    if (kind == ember::MailType::Orb) {
        SetOrbUI(id, count, level, std::move(onClick));
    } else if (kind != ember::MailType::Normal && kind != ember::MailType::PackageItem) {
        SetUI(id, count, std::move(onClick), kind);
    }
}

void UIItemSlot::SetSoulUI(int64_t id, Decimal count, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::Soul);
    ShowCompanion(ember::MailType::Soul, id, count);
    HideUpgradeText();
    HideTradeAbleIcon();
    HideSetIcon();
    HidePieceIcon();
}

void UIItemSlot::SetWingUI(int64_t id, Decimal count, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::Wing);
    // The scale matters only when a row was found; otherwise ShowCompanion has already hidden the
    // icon.
    if (ShowCompanion(ember::MailType::Wing, id, count)) {
        SetIconScale(TILE_ICON_SCALE);
    }
    HideUpgradeText();
    HideTradeAbleIcon();
    HideSetIcon();
    HidePieceIcon();
}

void UIItemSlot::SetOrbUI(int64_t id, Decimal count, int level, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::Orb);
    if (ShowCompanion(ember::MailType::Orb, id, count)) {
        SetIconScale(1);
    }
    // Hidden before ShowUpgradeLabel, which never hides: without this, an orb at level 0 would
    // keep the label of the slot's previous content.
    HideUpgradeText();
    HidePieceIcon();
    ShowUpgradeLabel(level);
}

void UIItemSlot::SetEgoUI(int64_t id, Decimal count, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::Ego);
    if (ShowCompanion(ember::MailType::Ego, id, count)) {
        SetIconScale(1);
    }
    HideTradeAbleIcon();
    HideSetIcon();
    HidePieceIcon();
}

void UIItemSlot::SetCarriageUI(int64_t id, Decimal count, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::Carriage);
    if (ShowCompanion(ember::MailType::Carriage, id, count)) {
        SetIconScale(1);
    }
    HideTradeAbleIcon();
    HidePieceIcon();
}

void UIItemSlot::SetSpecialAppearanceUI(int64_t id, Decimal count, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::SpecialAppearance);
    if (ShowCompanion(ember::MailType::SpecialAppearance, id, count)) {
        SetIconScale(1);
    }
    HideTradeAbleIcon();
    HidePieceIcon();
}

// The one fill that can turn the piece icon on, by the row's IsPiece; the other fills only hide
// it. The early return needs no cleanup, as ShowCompanion has blanked the slot by then.
void UIItemSlot::SetBeastDemonUI(int64_t id, Decimal count, OnSlotClick onClick) {
    Remember(id, count, std::move(onClick), ember::MailType::BeastDemon);
    HideTradeAbleIcon();
    const auto beastDemon = ShowCompanion(ember::MailType::BeastDemon, id, count);
    if (!beastDemon) {
        return;
    }
    SetIconScale(TILE_ICON_SCALE);
    SetActiveIfPresent(_goPieceIcon, beastDemon->IsPiece);
}

// A missing VIP row passes an empty sprite name, which ShowPassLike takes as nothing to show.
void UIItemSlot::SetVipUI(int id, OnSlotClick onClick) {
    const vantel::VipData* vip = GameExtensions::FindVipReward(id);
    ShowPassLike(ember::MailType::Vip, id, std::move(onClick), ResourceType::ATLAS_VIP,
                 vip ? GetVipSpriteByLevel(vip->level) : std::string());
}

void UIItemSlot::SetSeasonPassUI(int id, OnSlotClick onClick) {
    ShowPassLike(ember::MailType::SeasonPass, id, std::move(onClick), ResourceType::ATLAS_SEASONPASS,
                 GetSeasonPassIconSprite(id));
}

void UIItemSlot::SetMissionPassUI(int id, OnSlotClick onClick) {
    ShowPassLike(ember::MailType::MissionPass, id, std::move(onClick), ResourceType::ATLAS_MISSIONPASS,
                 GetMissionPassIconSprite(id));
}

void UIItemSlot::SetNewUserEventGuideUI(int id, OnSlotClick onClick) {
    ShowPassLike(ember::MailType::NewUserGuideEvent, id, std::move(onClick), ResourceType::ATLAS_PUBLIC,
                 NEW_USER_GUIDE_SPRITE);
}

void UIItemSlot::SetDefaultScrollUI(OnSlotClick onClick) {
    ShowPlaceholder(SCROLL_PLACEHOLDER_SPRITE, std::move(onClick));
}

// ShowPlaceholder leaves the set icon alone, so it is hidden here.
void UIItemSlot::SetDefaultOrbUI(OnSlotClick onClick) {
    ShowPlaceholder(ORB_PLACEHOLDER_SPRITE, std::move(onClick));
    HideSetIcon();
}

// Swaps the tap handler alone; the picture and the stored id, count and kind stay.
void UIItemSlot::SetOnSlotClick(OnSlotClick onClick) {
    onSlotClick = std::move(onClick);
}

// Unlike ShowNothing, this also drops the handler, so a tap on the empty slot does nothing.
void UIItemSlot::SetEmpty() {
    ShowNothing();
    onSlotClick = {};
}

// A name that the orb atlas lacks gives an empty sprite, which tests false and hides the image, so
// the previous set's picture can't linger.
void UIItemSlot::SetSetIcon(std::string_view resName) {
    if (!_imageSetIcon) {
        return;
    }
    const Sprite sprite = ResourceManager::Exists(ResourceType::ATLAS_ORB, resName)
                              ? ResourceManager::GetSprite(ResourceType::ATLAS_ORB, resName)
                              : Sprite();
    _imageSetIcon->SetSprite(sprite);
    _imageSetIcon->GetNode().SetActive(static_cast<bool>(sprite));
}

// Shows held against needed: 3 of 5 is red, 5 of 5 is white. The node is switched on first because
// ShowCount hides it for a count of 0. The stored `itemCount` doesn't change.
void UIItemSlot::SetCountText(Decimal cur, Decimal needCount) {
    CountText->GetNode().SetActive(true);
    CommonUI::SetCustomColor(CountText, cur < needCount ? CustomColorType::RED : CustomColorType::WHITE);
    CountText->SetText(CommonUI::GetCostText(cur) + "/" + CommonUI::GetCostText(needCount));
}

// Asks about the stored `itemId`, so call it after the fill. An item without a held record shows
// no dot.
void UIItemSlot::RefreshReddot() {
    const UserItemInfo* held = UserInfoManager::Instance().Items().GetUserItemInfo(itemId);
    const bool isNew = held && held->IsNewAndHeld();
    ItemReddot->GetNode().SetActive(isNew);
    ItemReddot->Show(isNew);
}

void UIItemSlot::SetCheckObj(bool active, bool useTween) {
    CheckObj->SetActive(active);
    if (useTween) {
        CheckObjTweener->StartTween();
    } else {
        // Without the animation, the tween is stopped and its value at 1 applied directly, so a
        // tween still running can't go on changing the mark.
        CheckObjTweener->Init(TweenBase::State::STOP);
        CheckObjTweener->OnUpdateTween(1);
    }
}

// Calls a local copy, because the handler gets this slot and may refill or empty it. That replaces
// `onSlotClick`, which would otherwise destroy the function while it runs.
void UIItemSlot::OnBtnClick() {
    if (const OnSlotClick callback = onSlotClick) {
        callback(*this);
    }
}

// The handler is overwritten even by an empty one, so a reused slot can't run the action of its
// previous content.
void UIItemSlot::Remember(int64_t id, Decimal count, OnSlotClick onClick, ember::MailType kind) {
    // A placeholder took the frame away; every fill brings it back.
    GradeImage->GetNode().SetActive(true);
    itemId = id;
    itemCount = count;
    onSlotClick = std::move(onClick);
    mailType = kind;
}

// The row is returned so that the caller can set the scale or the piece mark from it. An empty
// result means the slot is already blank and needs no more drawing.
std::optional<CompanionSummary> UIItemSlot::ShowCompanion(ember::MailType kind, int64_t id, Decimal count) {
    auto companion = FindCompanion(kind, static_cast<int>(id));
    if (!companion) {
        // A reused slot must not go on showing the reward it held before.
        ShowNothing();
        return std::nullopt;
    }
    ShowIcon(CompanionAtlas(kind), companion->ResName);
    CommonUI::SetGradeColor(GradeImage, companion->Grade);
    ShowCount(count);
    return companion;
}

// Passes have no amount or grade of their own here: the count is 1 and the frame is that of
// PASS_GRADE.
void UIItemSlot::ShowPassLike(ember::MailType kind, int id, OnSlotClick onClick, ResourceType atlas,
                              const std::string& sprite) {
    Remember(id, 1, std::move(onClick), kind);
    if (sprite.empty()) {
        ShowNothing();
        return;
    }
    ShowIcon(atlas, sprite);
    CommonUI::SetGradeColor(GradeImage, PASS_GRADE);
    ShowOne();
    HideUpgradeText();
    HidePieceIcon();
}

// A slot that a kind fills first has shown no icon yet, and a list may hand it any kind.
void UIItemSlot::ShowIcon(ResourceType atlas, std::string_view sprite) {
    ResourceManager::SetSprite(IconImage, atlas, sprite);
    IconImage->GetNode().SetActive(true);
}

// A black silhouette without frame or count, standing for a kind of item. It bypasses Remember,
// which would switch the frame back on and overwrite the stored id, count and kind.
void UIItemSlot::ShowPlaceholder(std::string_view sprite, OnSlotClick onClick) {
    onSlotClick = std::move(onClick);
    IconImage->GetNode().SetActive(true);
    IconImage->SetColor(Color::Black());
    ResourceManager::SetSprite(IconImage, ResourceType::ATLAS_PUBLIC, sprite);
    HideUpgradeText();
    GradeImage->GetNode().SetActive(false);
    HideTradeAbleIcon();
    HidePieceIcon();
    CountText->SetText("");
    CommonUI::SetGradeColor(GradeImage, NO_GRADE);
}

// Clears only the look. The stored id, count, kind and handler stay, so a tap still reaches the
// handler.
void UIItemSlot::ShowNothing() {
    HideUpgradeText();
    IconImage->GetNode().SetActive(false);
    HideTradeAbleIcon();
    HideSetIcon();
    HidePieceIcon();
    CountText->SetText("");
    CommonUI::SetGradeColor(GradeImage, NO_GRADE);
}

// A count of 0 or less hides the number, though the text is still set.
void UIItemSlot::ShowCount(Decimal count) {
    CountText->GetNode().SetActive(count > 0);
    CommonUI::SetCostText(CountText, count);
}

void UIItemSlot::ShowOne() {
    itemCount = 1;
    CommonUI::SetCostText(CountText, itemCount);
}

// Only turns the label on. Below level 1 it leaves the label as it was, so callers hide it first.
void UIItemSlot::ShowUpgradeLabel(int level) {
    if (level >= 1) {
        UpgradeText->GetNode().SetActive(true);
        UpgradeText->SetText("+" + std::to_string(level));
    }
}

void UIItemSlot::SetIconScale(float scale) {
    IconImage->GetNode().SetLocalScale({scale, scale, scale});
}

void UIItemSlot::HideUpgradeText() {
    if (UpgradeText->GetNode().ActiveSelf()) {
        UpgradeText->GetNode().SetActive(false);
    }
}

void UIItemSlot::HideTradeAbleIcon() {
    SetActiveIfPresent(_goTradeAbleIcon, false);
}

void UIItemSlot::HideSetIcon() {
    if (_imageSetIcon) {
        _imageSetIcon->GetNode().SetActive(false);
    }
}

void UIItemSlot::HidePieceIcon() {
    SetActiveIfPresent(_goPieceIcon, false);
}

// `slot` must carry a UIItemSlot. The handler captures nothing and reads the tapped slot's values
// at the time of the tap, so `item` need not outlive this call.
void ShowHeldItem(Node& slot, const ItemInfoData& item, Decimal count) {
    Ref<UIItemSlot> itemSlot = slot.GetComponent<UIItemSlot>();
    itemSlot->SetUI(item.Id, count, [](UIItemSlot& tapped) {
        GameExtensions::SetOnClickItemSlot(tapped.ItemId(), tapped.MailType(), tapped.ItemCount(),
                                           tapped.Upgrade());
    });
}

}  // namespace ember

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/ports/Companions.h"
#include "tables/types/MailType.h"

namespace ember {

class Image;
class Text;
class UIReddot;
class UITweenScale;
enum class ResourceType;

/// The atlas of each companion kind's pictures; the public one for any other kind.
ResourceType CompanionAtlas(MailType kind);

/// The icon of one reward anywhere in the game: an item, or a soul, a wing, a VIP level and the other kinds
/// that rewards carry. It draws the icon, the grade frame, the count and the small marks, remembers what it
/// shows, and hands a tap to whoever filled it. Lists reuse slots, so each display overwrites what an earlier
/// one set, and what it does not touch keeps its earlier look. It holds no rules and changes nothing.
class UIItemSlot : public Component {
public:
    using OnSlotClick = std::function<void(UIItemSlot&)>;

    /// A plain item. An id without a row shows an empty frame.
    void SetUI(int64_t id, Decimal count, OnSlotClick onSlotClick);
    /// A plain item with its upgrade level, shown as "+N" from 1.
    void SetUI(int64_t id, Decimal count, int upgrade, OnSlotClick onSlotClick);
    /// A reward of any kind; a package item looks like a plain item.
    void SetUI(int64_t id, Decimal count, OnSlotClick onSlotClick, ember::MailType mailType);
    /// A reward of any kind with an upgrade level; only a plain item shows the market's mark.
    void SetUI(int64_t id, Decimal count, int upgrade, OnSlotClick onSlotClick, ember::MailType mailType);

    void SetSoulUI(int64_t id, Decimal count, OnSlotClick onSlotClick);
    void SetWingUI(int64_t id, Decimal count, OnSlotClick onSlotClick);
    void SetOrbUI(int64_t id, Decimal count, int upgrade, OnSlotClick onSlotClick);
    void SetEgoUI(int64_t id, Decimal count, OnSlotClick onSlotClick);
    void SetCarriageUI(int64_t id, Decimal count, OnSlotClick onSlotClick);
    void SetSpecialAppearanceUI(int64_t id, Decimal count, OnSlotClick onSlotClick);
    void SetBeastDemonUI(int64_t id, Decimal count, OnSlotClick onSlotClick);
    void SetVipUI(int id, OnSlotClick onSlotClick);
    /// `id` is a season pass type.
    void SetSeasonPassUI(int id, OnSlotClick onSlotClick);
    void SetMissionPassUI(int id, OnSlotClick onSlotClick);
    void SetNewUserEventGuideUI(int id, OnSlotClick onSlotClick);

    /// Dark outlines where nothing is chosen yet. What the slot showed is still its state.
    void SetDefaultScrollUI(OnSlotClick onSlotClick = {});
    void SetDefaultOrbUI(OnSlotClick onSlotClick = {});

    void SetOnSlotClick(OnSlotClick onSlotClick = {});
    /// An empty frame, which a tap leaves alone.
    void SetEmpty();
    /// The orb set's icon by its sprite name, hidden when there is no such sprite.
    void SetSetIcon(std::string_view resName);
    /// "held/needed", red while the player holds too few.
    void SetCountText(Decimal cur, Decimal needCount);
    /// The red dot of an item that the player has gained and not looked at yet.
    void RefreshReddot();
    void SetCheckObj(bool active, bool useTween);
    /// Hands the slot to the callback, if there is one.
    void OnBtnClick();

    int64_t ItemId() const { return itemId; }
    void SetItemId(int64_t value) { itemId = value; }
    Decimal ItemCount() const { return itemCount; }
    void SetItemCount(Decimal value) { itemCount = value; }
    int Upgrade() const { return upgrade; }
    void SetUpgrade(int value) { upgrade = value; }
    ember::MailType MailType() const { return mailType; }
    void SetMailType(ember::MailType value) { mailType = value; }
    Ref<Node> GoTradeAbleIcon() const { return _goTradeAbleIcon; }
    Ref<Image> ImageSetIcon() const { return _imageSetIcon; }
    /// A dimming cover, which only callers switch.
    Ref<Node> CoverObj;

    void Bind(Bindings& b) override;

protected:
    Ref<Image> IconImage;
    Ref<Image> GradeImage;
    Ref<Text> UpgradeText;
    Ref<Text> CountText;
    Ref<UIReddot> ItemReddot;
    Ref<UITweenScale> CheckObjTweener;
    Ref<Node> CheckObj;

private:
    /// What every kind operation keeps.
    void Remember(int64_t id, Decimal count, OnSlotClick onSlotClick, ember::MailType kind);
    /// Draws a companion from its model's cache; an empty frame, and nothing returned, when the model has
    /// none of that id.
    std::optional<CompanionSummary> ShowCompanion(ember::MailType kind, int64_t id, Decimal count);
    /// A VIP level, a pass or the guide event; an empty frame without a sprite.
    void ShowPassLike(ember::MailType kind, int id, OnSlotClick onSlotClick, ResourceType atlas,
                      const std::string& sprite);
    void ShowIcon(ResourceType atlas, std::string_view sprite);
    void ShowPlaceholder(std::string_view sprite, OnSlotClick onSlotClick);
    /// An empty frame, keeping the tap.
    void ShowNothing();
    void ShowCount(Decimal count);
    void ShowOne();
    void ShowUpgradeLabel(int level);
    void SetIconScale(float scale);
    void HideUpgradeText();
    void HideTradeAbleIcon();
    void HideSetIcon();
    void HidePieceIcon();

    Ref<Node> _goTradeAbleIcon;
    Ref<Image> _imageSetIcon;
    Ref<Node> _goPieceIcon;

    int64_t itemId = 0;
    Decimal itemCount;
    int upgrade = 0;
    ember::MailType mailType = ember::MailType::Normal;
    OnSlotClick onSlotClick;
};

}  // namespace ember

#pragma once

#include <cstdint>
#include <optional>

#include "core/input/InputManager.h"
#include "engine/base/TextId.h"
#include "player/wording/StatLines.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIEquipmentInfoPopupStatSlot;
class UIEquipmentSlot;
class UIItemSlot;
class UIReuseScrollView;
struct UserEquipmentInfo;

/// The frame of a popup that works on one piece the player picks: the piece's slot and name, its stats,
/// a material slot and a cost, the currency bar while it is on top, and an upload that holds input until
/// it answers. Material and currency that drop from the fight behind are counted at once. What a popup
/// offers, shows and does with the piece is its own.
class UIEquipmentPickPopup : public UIManagedPanel {
public:
    virtual void RefreshUI(bool reset) = 0;
    void OnEquipmentSlotClick();

    int64_t SelectedDBKey = 0;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnMaximize() override;
    void OnMinimize() override;
    void OnClose() override;

    /// The currency the bar shows while the popup is on top.
    virtual int64_t StatusItemId() const = 0;
    /// Whether the picker lists this piece.
    virtual bool Offers(const UserEquipmentInfo& piece) const = 0;
    /// Where a popup's stats differ from the piece's own, now and after.
    virtual void AdjustStats(EquipmentStatDesc& stats) const;
    /// Answers an upload begun by `UploadWithLock`, once the input lock is gone.
    virtual void AfterUpload(bool isStored) = 0;
    void Redraw() override;

    /// The glow around the slot starts again only with `reset`: a redraw lets it play on.
    void ShowSelection(TextId noPieceText, bool reset);
    void ShowStats(bool reset);
    void ShowMaterial(int64_t itemId);
    void UploadWithLock(bool showLoading);

    Ref<UIEquipmentSlot> EquipmentSlot;
    Ref<UIItemSlot> MaterialSlot;
    Ref<Text> NameText;
    Ref<UIReuseScrollView> StatDescListView;
    Ref<Node> EmptyStatTextObj;
    Ref<Image> CostImage;
    Ref<Text> CostText;

    EquipmentStatDesc desc;
    RoutineSlot upgradeRoutine;

private:
    void ShowSlotGlow(bool restart);
    void OnUploaded(bool isStored);
    int StatLineCount() const;
    void OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& slot);

    Ref<Node> slotFx;
    /// The material the slot shows, whose drops redraw the popup.
    int64_t shownMaterialId = 0;
    /// Held from the change until its upload answers.
    std::optional<InputLock> uploadLock;
};

}  // namespace ember

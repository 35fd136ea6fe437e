#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tables/mail/MailBundleDto.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class ViewBossDollUpgradeMaterialItemSlot;
struct UserRuneInfo;

namespace vantel {
struct AccessoryLimitBreakData;
}

/// Breaks an accessory's limit by one step at the row's chance, paying the materials for every try. After
/// the row's number of failures the next try is certain. The roll is the game's own; the server receives the
/// changed items and runes.
class UIAccessoryLimitBreakPopup : public UIManagedPanel {
public:
    void Open(int64_t dbKey, std::function<void()> callback);
    void Close();
    void TryLimitBreak();

    int64_t DBKey = 0;

    /// The row of a break level, held within the table; none in an empty table.
    static const vantel::AccessoryLimitBreakData* RowOf(int breakLevel);
    /// The pity makes the chance whole.
    static double ChanceOf(const UserRuneInfo& rune, const vantel::AccessoryLimitBreakData& row);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The materials against what is held, the chance and the tries, from the rune as it is now.
    void Redraw() override { SetUI(); }

private:
    void SetUI();
    void FillMaterial(const vantel::MailBundleDto& material, ViewBossDollUpgradeMaterialItemSlot& view);
    std::vector<vantel::MailBundleDto> MaterialsOf(const vantel::AccessoryLimitBreakData& row) const;
    void Upload(const UserRuneInfo& rune, bool success);

    Ref<Text> _textChance;
    Ref<Text> _textTryCount;
    std::vector<Ref<ViewBossDollUpgradeMaterialItemSlot>> _viewAlchemyMaterialItemSlots;
    Ref<Button> _buttonConfirm;
    Ref<Button> _buttonClose;
    bool _hasInitOnce = false;
    std::function<void()> _callback;
};

}  // namespace ember

#pragma once

#include "screens/equipment/UIEquipmentPickPopup.h"

namespace ember {

class UIButton;

/// Adds one empty socket to a chosen piece, for an add-socket material and gold. How many sockets a piece
/// may have grows with its upgrade; the new one stays empty until the piece is crafted.
class UIAddSocketPopup : public UIEquipmentPickPopup {
public:
    void SetUI();
    void RefreshUI(bool reset) override;
    void OnAddSocketBtnClick();
    void AddSocketToEquipment();

    void Bind(Bindings& b) override;

protected:
    int64_t StatusItemId() const override;
    bool Offers(const UserEquipmentInfo& piece) const override;
    void AdjustStats(EquipmentStatDesc& stats) const override;
    void AfterUpload(bool isStored) override;

private:
    Routine UpgradeRoutine();

    Ref<UIButton> AddSocketBtn;
};

}  // namespace ember

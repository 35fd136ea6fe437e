#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "player/models/shock_troop/ShockTroop.h"
#include "screens/guild/MarkEditorPopup.h"

namespace ember {

class Image;
class UISelectShockTroopMarkColorPopup;
class UIShockTroopPanel;

/// The troop mark editor: see `MarkEditorPopup`. Only the save sends the mark.
class UISelectShockTroopMarkPopup : public MarkEditorPopup {
public:
    void SetGuildMark() override;
    void OnConfirmBtnClick();
    Task<> AsyncModifyInfoShockTroop();

    /// The colour at that place of the map's colour list; white for a place that the list lacks.
    static Color ColorAt(const Player::ShockTroop::MarkMap& map, int colorId);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void InitOnce() override;
    int PartCount(vantel::GuildMarkType type) const override;
    std::string PartSprite(vantel::GuildMarkType type, int index) const override;
    void OpenColorPicker(int type) override;

    Player::ShockTroop::MarkMap _shockTroopMarkMap;
    Ref<Image> ImageMarkBackground;
    Ref<Image> ImageMarkDeco;
    Ref<Image> ImageMark;
    Ref<UIShockTroopPanel> _uIShockTroopPanel;
    Ref<UISelectShockTroopMarkColorPopup> _uISelectGuildMarkColorPopup;
};

}  // namespace ember

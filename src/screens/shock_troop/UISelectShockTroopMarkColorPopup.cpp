#include "screens/shock_troop/UISelectShockTroopMarkColorPopup.h"

#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "screens/shock_troop/UISelectShockTroopMarkPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr int CHOICE_SIZE = 2;

}  // namespace

REGISTER_COMPONENT(UISelectShockTroopMarkColorPopup);

void UISelectShockTroopMarkColorPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_trsUIGuildMarkIconHolder", _trsUIGuildMarkIconHolder);
    b.Handler("OnConfirmBtnClick", &UISelectShockTroopMarkColorPopup::OnConfirmBtnClick);
}

void UISelectShockTroopMarkColorPopup::OnOpen(Choice attachment) {
    attachment.resize(CHOICE_SIZE, 0);
    _colorIndexs = std::move(attachment);
    Init();
    SetColorUI();
}

void UISelectShockTroopMarkColorPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _uISelectShockTroopMarkPopup = UIManagedPanel::Get<UISelectShockTroopMarkPopup>();
}

void UISelectShockTroopMarkColorPopup::SetColorUI() {
    Common::SetActive(selectColorFxObj.Get(), false);
    const Player::ShockTroop::MarkMap map =
        _uIShockTroopPanel ? _uIShockTroopPanel->Marks() : Player::ShockTroop::BuildMarkMap();
    const auto colors = map.find(vantel::GuildMarkType::Color);
    const int count = colors == map.end() ? 0 : static_cast<int>(colors->second.size());
    ShowMarkChoices(UIMarkIcons, *_trsUIGuildMarkIconHolder, count, _colorIndexs[1], selectColorFxObj,
                    [&](UIGuildMarkIcon& option, int i) {
                        option.SetUI(i, UISelectShockTroopMarkPopup::ColorAt(map, i), [this, i] {
                            _colorIndexs[1] = i;
                            SetColorUI();
                        });
                    });
}

void UISelectShockTroopMarkColorPopup::OnConfirmBtnClick() {
    if (_uISelectShockTroopMarkPopup) {
        _uISelectShockTroopMarkPopup->RefreshColorUI(_colorIndexs[0], _colorIndexs[1]);
    }
    PopPanel();
}

}  // namespace ember

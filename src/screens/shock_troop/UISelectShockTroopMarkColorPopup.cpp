#include "screens/shock_troop/UISelectShockTroopMarkColorPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "screens/shock_troop/UISelectShockTroopMarkPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* SELECT_FX = "UI_Fx_Universal_Loop2";
constexpr const char* OPTION_TEMPLATE = "UIGuildMarkIcon";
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
    for (int i = 0; i < count; ++i) {
        if (i >= static_cast<int>(UIMarkIcons.size())) {
            UIMarkIcons.emplace_back(
                Templates::Instantiate<UIGuildMarkIcon>(OPTION_TEMPLATE, _trsUIGuildMarkIconHolder));
        }
        UIGuildMarkIcon& option = *UIMarkIcons[i];
        if (i == _colorIndexs[1]) {
            if (ResourceManager* resources = ResourceManager::Find()) {
                selectColorFxObj = resources->AddFx(ResourceType::FX_UI, SELECT_FX, &option.GetNode());
            }
        }
        option.SetUI(i, UISelectShockTroopMarkPopup::ColorAt(map, i), [this, i] {
            _colorIndexs[1] = i;
            SetColorUI();
        });
        option.GetNode().SetActive(true);
    }
}

void UISelectShockTroopMarkColorPopup::OnConfirmBtnClick() {
    if (_uISelectShockTroopMarkPopup) {
        _uISelectShockTroopMarkPopup->RefreshColorUI(_colorIndexs[0], _colorIndexs[1]);
    }
    PopPanel();
}

}  // namespace ember

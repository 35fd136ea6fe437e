#include "screens/shock_troop/UISelectShockTroopMarkPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "screens/arena/RankingMarkLayers.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "screens/guild/ViewGuildMarkSettingSlot.h"
#include "screens/shock_troop/UISelectShockTroopMarkColorPopup.h"
#include "screens/shock_troop/UIShockTroopPanel.h"
#include "session/QXVantelManager.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

}  // namespace

REGISTER_COMPONENT(UISelectShockTroopMarkPopup);

void UISelectShockTroopMarkPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_backgroundSetting", _backgroundSetting);
    b("_decoSetting", _decoSetting);
    b("_markSetting", _markSetting);
    b("ImageMarkBackground", ImageMarkBackground);
    b("ImageMarkDeco", ImageMarkDeco);
    b("ImageMark", ImageMark);
    b("_trsMainScrollView", _trsMainScrollView);
    b.Handler("OnConfirmBtnClick", &UISelectShockTroopMarkPopup::OnConfirmBtnClick);
}

void UISelectShockTroopMarkPopup::OnOpen() {
    const auto& troop = QXVantelManager::Instance().Of<ShockTroopCalls>().MyShockTroopDto();
    markIndexs = {};
    colorIndexs = {};
    if (troop) {
        const std::vector<vantel::ShockTroopMarkUnitDto>& marks = troop->shockTroopMarks;
        for (int layer = 0; layer < LAYER_COUNT && layer < static_cast<int>(marks.size()); ++layer) {
            markIndexs[layer] = marks[layer].markId;
            colorIndexs[layer] = marks[layer].colorId;
        }
    }
    Init();
    SetSettingUI(GuildMarkType::Background, true);
    SetGuildMark();
}

void UISelectShockTroopMarkPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _shockTroopMarkMap = Player::ShockTroop::BuildMarkMap();
    _uIShockTroopPanel = UIManagedPanel::Get<UIShockTroopPanel>();
    _uISelectGuildMarkColorPopup = UIManagedPanel::Get<UISelectShockTroopMarkColorPopup>();
}

Color UISelectShockTroopMarkPopup::ColorAt(const Player::ShockTroop::MarkMap& map, int colorId) {
    const auto colors = map.find(GuildMarkType::Color);
    if (colors == map.end() || colorId < 0 || colorId >= static_cast<int>(colors->second.size())) {
        return Color::White();
    }
    return Color::TryParse(colors->second[colorId].valueKey).value_or(Color::White());
}

ViewGuildMarkSettingSlot& UISelectShockTroopMarkPopup::SettingOf(int type) const {
    switch (static_cast<GuildMarkType>(type)) {
        case GuildMarkType::Background:
            return *_backgroundSetting;
        case GuildMarkType::Deco:
            return *_decoSetting;
        default:
            return *_markSetting;
    }
}

Ref<Node>& UISelectShockTroopMarkPopup::SelectorOf(int type) {
    switch (static_cast<GuildMarkType>(type)) {
        case GuildMarkType::Background:
            return selectBackgroundFxObj;
        case GuildMarkType::Deco:
            return selectDecoFxObj;
        default:
            return selectMarkFxObj;
    }
}

void UISelectShockTroopMarkPopup::SetSettingUI(GuildMarkType type, bool IsSelect) {
    const int opened = static_cast<int>(type);
    if (opened < 0 || opened >= LAYER_COUNT) {
        return;
    }
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        SettingOf(layer).IsSelect = layer == opened && IsSelect;
    }
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        OnSettingUI(layer, SettingOf(layer), SelectorOf(layer));
    }
    if (RectTransform* content = _trsMainScrollView->GetComponent<RectTransform>()) {
        content->RebuildLayout();
    }
}

void UISelectShockTroopMarkPopup::OnSettingUI(int type, ViewGuildMarkSettingSlot& settingSlot,
                                              Ref<Node>& selector) {
    Common::SetActive(selector.Get(), false);
    for (const Ref<UIGuildMarkIcon>& option : settingSlot.UIMarkIcons) {
        option->GetNode().SetActive(false);
    }
    settingSlot.SetActiveImageList();
    const Ref<ViewGuildMarkSettingSlot> slotRef(&settingSlot);
    settingSlot
        .SetOnClickSelect(
            [this, type, slotRef] { SetSettingUI(static_cast<GuildMarkType>(type), !slotRef->IsSelect); })
        .SetOnClickSelectColor([this, type] {
            if (_uISelectGuildMarkColorPopup) {
                PushPanel(*_uISelectGuildMarkColorPopup,
                          UISelectShockTroopMarkColorPopup::Choice{type, colorIndexs[type]});
            }
        });

    const auto parts = _shockTroopMarkMap.find(static_cast<GuildMarkType>(type));
    const int count = parts == _shockTroopMarkMap.end() ? 0 : static_cast<int>(parts->second.size());
    ShowMarkChoices(settingSlot.UIMarkIcons, settingSlot.TrsUIGuildMarkIconHolder(), count, markIndexs[type],
                    selector, [&](UIGuildMarkIcon& option, int i) {
                        const vantel::ShockTroopsMarkData& part = parts->second[i];
                        option.SetUI(i, MarkLayerSprite(part.markType, part.markIndex),
                                     [this, type, i, slotRef, &selector] {
                                         markIndexs[type] = i;
                                         OnSettingUI(type, *slotRef, selector);
                                         SetGuildMark();
                                     });
                    });
}

void UISelectShockTroopMarkPopup::RefreshColorUI(int type, int index) {
    if (type < 0 || type >= LAYER_COUNT) {
        return;
    }
    colorIndexs[type] = index;
    SetGuildMark();
}

void UISelectShockTroopMarkPopup::SetGuildMark() {
    const MarkLayerImages preview = {ImageMarkBackground, ImageMarkDeco, ImageMark};
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        const Color color = ColorAt(_shockTroopMarkMap, colorIndexs[layer]);
        ResourceManager::SetSprite(preview[layer], ResourceType::ATLAS_PUBLIC,
                                   MarkLayerSprite(static_cast<GuildMarkType>(layer), markIndexs[layer]));
        preview[layer]->SetColor(color);
        SettingOf(layer).SetColor(color);
    }
}

void UISelectShockTroopMarkPopup::OnConfirmBtnClick() {
    (void)AsyncModifyInfoShockTroop();
}

// The answer is not read: the panel shows the mark that the server holds.
Task<> UISelectShockTroopMarkPopup::AsyncModifyInfoShockTroop() {
    ShockTroopCalls& troops = QXVantelManager::Instance().Of<ShockTroopCalls>();
    const int shockTroopId = troops.MyShockTroopDto() ? troops.MyShockTroopDto()->id : troops.ShockTroopId();
    const std::vector<int> marks(markIndexs.begin(), markIndexs.end());
    const std::vector<int> colors(colorIndexs.begin(), colorIndexs.end());
    co_await troops.AsyncChangeShockTroopMark(shockTroopId, marks, colors);
    PopPanel();
    if (_uIShockTroopPanel) {
        _uIShockTroopPanel->SetUI(static_cast<int>(ShockTroopTabType::INFO));
    }
}

}  // namespace ember

#include "screens/guild/UISelectGuildMarkPopup.h"

#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/guild/UISelectGuildMarkColorPopup.h"
#include "screens/guild/ViewGuildMarkSettingSlot.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/wording/Icons.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

}  // namespace

REGISTER_COMPONENT(UISelectGuildMarkPopup);

void UISelectGuildMarkPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_backgroundSetting", _backgroundSetting);
    b("_decoSetting", _decoSetting);
    b("_markSetting", _markSetting);
    b("_previewImages", _previewImages);
    b("_trsMainScrollView", _trsMainScrollView);
    b.Handler("OnConfirmBtnClick", &UISelectGuildMarkPopup::OnConfirmBtnClick);
}

void UISelectGuildMarkPopup::OnOpen() {
    const auto& guild = QXVantelManager::Instance().Of<GuildCalls>().MyGuildDto();
    markIndexs = {};
    colorIndexs = {};
    if (guild) {
        for (int layer = 0;
             layer < GuildMarkPicture::LAYER_COUNT && layer < static_cast<int>(guild->guildMarks.size());
             ++layer) {
            markIndexs[layer] = guild->guildMarks[layer].markId;
            colorIndexs[layer] = guild->guildMarks[layer].colorId;
        }
    }
    Init();
    SetSettingUI(GuildMarkType::Background, true);
    SetGuildMark();
}

void UISelectGuildMarkPopup::Init() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    _guildMarkMap = GuildMarkPicture::BuildMarkMap();
}

ViewGuildMarkSettingSlot& UISelectGuildMarkPopup::SettingOf(int type) const {
    switch (static_cast<GuildMarkType>(type)) {
        case GuildMarkType::Background:
            return *_backgroundSetting;
        case GuildMarkType::Deco:
            return *_decoSetting;
        default:
            return *_markSetting;
    }
}

Ref<Node>& UISelectGuildMarkPopup::SelectorOf(int type) {
    switch (static_cast<GuildMarkType>(type)) {
        case GuildMarkType::Background:
            return selectBackgroundFxObj;
        case GuildMarkType::Deco:
            return selectDecoFxObj;
        default:
            return selectMarkFxObj;
    }
}

void UISelectGuildMarkPopup::SetSettingUI(GuildMarkType type, bool open) {
    const int opened = static_cast<int>(type);
    if (opened < 0 || opened >= GuildMarkPicture::LAYER_COUNT) {
        return;
    }
    for (int layer = 0; layer < GuildMarkPicture::LAYER_COUNT; ++layer) {
        SettingOf(layer).IsSelect = layer == opened && open;
    }
    for (int layer = 0; layer < GuildMarkPicture::LAYER_COUNT; ++layer) {
        OnSettingUI(layer, SettingOf(layer), SelectorOf(layer));
    }
    if (RectTransform* content = _trsMainScrollView->GetComponent<RectTransform>()) {
        content->RebuildLayout();
    }
}

void UISelectGuildMarkPopup::OnSettingUI(int type, ViewGuildMarkSettingSlot& row, Ref<Node>& selector) {
    Common::SetActive(selector.Get(), false);
    for (const Ref<UIGuildMarkIcon>& option : row.UIMarkIcons) {
        option->GetNode().SetActive(false);
    }
    row.SetActiveImageList();
    const Ref<ViewGuildMarkSettingSlot> rowRef(&row);
    row.SetOnClickSelect(
           [this, type, rowRef] { SetSettingUI(static_cast<GuildMarkType>(type), !rowRef->IsSelect); })
        .SetOnClickSelectColor([this, type] {
            PushPanel<UISelectGuildMarkColorPopup>(
                UISelectGuildMarkColorPopup::Choice{type, colorIndexs[type]});
        });

    const auto parts = _guildMarkMap.find(static_cast<GuildMarkType>(type));
    const int count = parts == _guildMarkMap.end() ? 0 : static_cast<int>(parts->second.size());
    ShowMarkChoices(row.UIMarkIcons, row.TrsUIGuildMarkIconHolder(), count, markIndexs[type], selector,
                    [&](UIGuildMarkIcon& option, int i) {
                        const vantel::GuildMarkData& part = parts->second[i];
                        const std::string sprite = CommonUI::GetGuildMarkIdIcon(
                            static_cast<int>(part.guildMarkType), part.markIndex);
                        option.SetUI(i, sprite, [this, type, i, rowRef, &selector] {
                            markIndexs[type] = i;
                            OnSettingUI(type, *rowRef, selector);
                            SetGuildMark();
                        });
                    });
}

void UISelectGuildMarkPopup::RefreshColorUI(int type, int index) {
    colorIndexs[type] = index;
    SetGuildMark();
}

void UISelectGuildMarkPopup::SetGuildMark() {
    for (int layer = 0; layer < GuildMarkPicture::LAYER_COUNT; ++layer) {
        const Color color = GuildMarkPicture::ColorAt(_guildMarkMap, colorIndexs[layer]);
        GuildMarkPicture::DrawLayer(*_previewImages[layer], layer, markIndexs[layer], color);
        SettingOf(layer).SetColor(color);
    }
}

void UISelectGuildMarkPopup::OnConfirmBtnClick() {
    (void)AsyncModifyInfoGuild();
}

Task<> UISelectGuildMarkPopup::AsyncModifyInfoGuild() {
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const std::vector<int> marks(markIndexs.begin(), markIndexs.end());
    const std::vector<int> colors(colorIndexs.begin(), colorIndexs.end());
    co_await guild.AsyncChangeGuildMark(guild.GuildId(), marks, colors);
    PopPanel();
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO);
    }
}

}  // namespace ember

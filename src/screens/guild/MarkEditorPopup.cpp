/*
 * Keeps a part and a colour for each layer of a mark and redraws the rows and the preview as they
 * change. The derived group editor calls the start with its stored mark; that fills both arrays,
 * runs the one-time setup and opens the background's row. From then on a tap on a part changes one
 * array and a colour from the picker the other, and each change redraws the preview. A layer's
 * number doubles as its mark type, so the rows, selectors and arrays are all reached by the same
 * index.
 */
#include "screens/guild/MarkEditorPopup.h"

#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RectTransform.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "screens/guild/ViewGuildMarkSettingSlot.h"

namespace ember {
namespace {

using vantel::GuildMarkType;

}  // namespace

void MarkEditorPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_backgroundSetting", _backgroundSetting);
    b("_decoSetting", _decoSetting);
    b("_markSetting", _markSetting);
    b("_trsMainScrollView", _trsMainScrollView);
}

void MarkEditorPopup::StartFrom(const std::vector<vantel::GuildMarkUnitDto>& marks) {
    // Both arrays are cleared first, so a layer that the stored mark lacks starts at 0 rather than
    // at the last opening's choice. Stored units beyond the layers are ignored.
    markIndexs = {};
    colorIndexs = {};
    for (int layer = 0; layer < LAYER_COUNT && layer < static_cast<int>(marks.size()); ++layer) {
        markIndexs[layer] = marks[layer].markId;
        colorIndexs[layer] = marks[layer].colorId;
    }
    // Must come before the rows are drawn, because they ask for part counts and sprites from the
    // table read here.
    if (!isInitialized) {
        isInitialized = true;
        InitOnce();
    }
    SetSettingUI(GuildMarkType::Background, true);
    SetGuildMark();
}

ViewGuildMarkSettingSlot& MarkEditorPopup::SettingOf(int type) const {
    switch (static_cast<GuildMarkType>(type)) {
        case GuildMarkType::Background:
            return *_backgroundSetting;
        case GuildMarkType::Deco:
            return *_decoSetting;
        default:
            return *_markSetting;
    }
}

Ref<Node>& MarkEditorPopup::SelectorOf(int type) {
    switch (static_cast<GuildMarkType>(type)) {
        case GuildMarkType::Background:
            return selectBackgroundFxObj;
        case GuildMarkType::Deco:
            return selectDecoFxObj;
        default:
            return selectMarkFxObj;
    }
}

void MarkEditorPopup::SetSettingUI(GuildMarkType type, bool open) {
    const int opened = static_cast<int>(type);
    if (opened < 0 || opened >= LAYER_COUNT) {
        return;
    }
    // Every row's flag is settled before any row is drawn, so at most one row is open during the
    // drawing.
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        SettingOf(layer).IsSelect = layer == opened && open;
    }
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        OnSettingUI(layer, SettingOf(layer), SelectorOf(layer));
    }
    if (RectTransform* content = _trsMainScrollView->GetComponent<RectTransform>()) {
        content->RebuildLayout();
    }
}

void MarkEditorPopup::OnSettingUI(int type, ViewGuildMarkSettingSlot& settingSlot, Ref<Node>& selector) {
    Common::SetActive(selector.Get(), false);
    for (const Ref<UIGuildMarkIcon>& option : settingSlot.UIMarkIcons) {
        option->GetNode().SetActive(false);
    }
    settingSlot.SetActiveImageList();
    const Ref<ViewGuildMarkSettingSlot> slotRef(&settingSlot);
    // The tap reads the row's state when it happens, so tapping an open row closes it and tapping
    // a closed one opens it.
    settingSlot
        .SetOnClickSelect(
            [this, type, slotRef] { SetSettingUI(static_cast<GuildMarkType>(type), !slotRef->IsSelect); })
        .SetOnClickSelectColor([this, type] { OpenColorPicker(type); });

    const auto layer = static_cast<GuildMarkType>(type);
    ShowMarkChoices(settingSlot.UIMarkIcons, settingSlot.TrsUIGuildMarkIconHolder(), PartCount(layer),
                    markIndexs[type], selector, [&](UIGuildMarkIcon& option, int i) {
                        // The selector is a field of this popup, so the reference outlives this
                        // call. A choice redraws its own row and the preview, and leaves the other
                        // rows alone.
                        option.SetUI(i, PartSprite(layer, i), [this, type, i, slotRef, &selector] {
                            markIndexs[type] = i;
                            OnSettingUI(type, *slotRef, selector);
                            SetGuildMark();
                        });
                    });
}

// A colour for a layer that the mark lacks is dropped.
void MarkEditorPopup::RefreshColorUI(int type, int index) {
    if (type < 0 || type >= LAYER_COUNT) {
        return;
    }
    colorIndexs[type] = index;
    SetGuildMark();
}

}  // namespace ember

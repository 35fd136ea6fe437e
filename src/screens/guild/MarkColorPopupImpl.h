/*
 * Draws the colour options of one mark layer and hands the picked colour to the group's editor. A
 * tap on an option changes the kept choice and redraws the options, and the editor hears nothing
 * yet. The confirm passes on the layer with its colour, then closes the picker.
 */
#pragma once

// The body of the mark colour pickers, which each group's file instantiates.

#include "core/scene/Nodes.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "screens/guild/MarkColorPopup.h"
#include "screens/guild/UIGuildMarkIcon.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace mark_color {

/// The layer and its colour; a shorter choice takes the first layer and colour.
constexpr int CHOICE_SIZE = 2;

}  // namespace mark_color

template <class Source>
void MarkColorPopup<Source>::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_trsUIGuildMarkIconHolder", _trsUIGuildMarkIconHolder);
    b.Handler("OnConfirmBtnClick", &MarkColorPopup::OnConfirmBtnClick);
}

template <class Source>
void MarkColorPopup<Source>::OnOpen(Choice attachment) {
    // Leaves exactly a layer and a colour, which the reads of places 0 and 1 below rely on: an
    // empty choice becomes {0, 0}, {1} becomes {1, 0}, and {1, 4, 9} is cut to {1, 4}.
    attachment.resize(mark_color::CHOICE_SIZE, 0);
    _colorIndexs = std::move(attachment);
    SetColorUI();
}

template <class Source>
void MarkColorPopup<Source>::SetColorUI() {
    Common::SetActive(selectColorFxObj.Get(), false);
    const typename Source::MarkMap map = Source::Map();
    const auto colors = map.find(vantel::GuildMarkType::Color);
    const int count = colors == map.end() ? 0 : static_cast<int>(colors->second.size());
    ShowMarkChoices(UIMarkIcons, *_trsUIGuildMarkIconHolder, count, _colorIndexs[1], selectColorFxObj,
                    [&](UIGuildMarkIcon& option, int i) {
                        // The place is captured by value, since the tap comes after this drawing
                        // has ended.
                        option.SetUI(i, Source::ColorAt(map, i), [this, i] {
                            _colorIndexs[1] = i;
                            SetColorUI();
                        });
                    });
}

template <class Source>
void MarkColorPopup<Source>::OnConfirmBtnClick() {
    Source::HandToEditor(_colorIndexs[0], _colorIndexs[1]);
    PopPanel();
}

}  // namespace ember

/*
 * Keeps the options and the chosen index, and builds the open list as a temporary tree. `Show`
 * puts an overlay on the canvas, clones the list pattern into it, then fills and places the copy;
 * `Hide` destroys the overlay. Value changes pass through `SetValueWithoutNotify`, which clamps
 * the index and refreshes the caption.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTriggers.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextSource.h"

namespace ember {

namespace {

void ShowOption(const DropdownOption& option, Text& label, Image* icon) {
    label.SetText(option.text);
    if (icon) {
        icon->SetSprite(option.icon);
        icon->SetActive(static_cast<bool>(option.icon));
    }
}

}  // namespace

REGISTER_COMPONENT(Dropdown);
REGISTER_COMPONENT(DropdownItem);

void DropdownItem::Show(const DropdownOption& option, bool chosen) {
    ShowOption(option, *label, icon);
    if (mark) {
        mark->SetActive(chosen);
    }
}

void DropdownItem::Bind(Bindings& b) {
    Button::Bind(b);
    b("optionLabel", label);
    b.Optional("optionIcon", icon);
    b.Optional("optionMark", mark);
}

void Dropdown::SetOptions(std::vector<DropdownOption> list) {
    options = std::move(list);
    // The open lines carry indices into the old options, so the list closes.
    Hide();
    SetValueWithoutNotify(value);
}

void Dropdown::AddOption(DropdownOption option) {
    options.push_back(std::move(option));
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int old = value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and a value of 2, asking for 5 emits nothing.
    if (value != old) {
        changed.Emit(value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = options.empty() ? 0 : Clamp(index, 0, static_cast<int>(options.size()) - 1);
    ShowOption(options.empty() ? DropdownOption{} : options[value], *caption, captionIcon);
}

void Dropdown::Show() {
    const Canvas* canvas = Canvas::Of(GetNode());
    // `Hide` does not clear `overlay`, so this relies on the reference reading as null once its
    // node is destroyed.
    if (overlay || !canvas || options.empty() || !ActiveInHierarchy()) {
        return;
    }

    overlay = Node::Create("dropdownOverlay", &canvas->GetNode());
    RectTransform::Of(*overlay).StretchOverParent();
    overlay->AddComponent<PressTrigger>()->clicked.Subscribe(this, &Dropdown::Hide);
    openList = &RectTransform::Of(*listPattern->Clone(overlay, Spawn::ACTIVE));

    FillList();
    PlaceList();
    opened.Emit();
}

void Dropdown::Hide() {
    if (overlay) {
        overlay->Destroy();
    }
}

void Dropdown::Bind(Bindings& b) {
    Control::Bind(b);
    b.Setter("options", [this](std::string_view list) {
        for (const std::string_view entry : SplitSettingList(list)) {
            const auto id = TextSource::IdIn(entry);
            options.push_back({id ? TextSource::Lookup(*id) : std::string(entry)});
        }
    });
    b.State(options);
    b("value", value);
    b("listOffset", listOffset);
    b("dropdownCaption", caption);
    b.Optional("dropdownIcon", captionIcon);
    b("dropdownList", listPattern);
    b("change", changed);
}

void Dropdown::OnBound() {
    Control::OnBound();
    // Options and value are bound one by one, so the index is clamped here, once both are in.
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Hide();
}

void Dropdown::FillList() {
    const Ref pattern = openList->GetNode().GetComponentInChildren<DropdownItem>(Inactive::INCLUDE);
    for (int index = 0; index < std::ssize(options); ++index) {
        Node* line = pattern->GetNode().Clone(pattern->GetNode().Parent(), Spawn::ACTIVE);
        auto* item = line->GetComponent<DropdownItem>();
        item->Show(options[index], index == value);
        item->clicked.Subscribe(this, [this, index] { Choose(index); });
    }
    // This is the copy's own line, so `listPattern` keeps its line for the next opening. It goes
    // last because the loop clones it.
    pattern->GetNode().Destroy();
}

void Dropdown::PlaceList() {
    RectTransform& screen = RectTransform::Of(*overlay);
    const Rect room = screen.LocalRect();
    const Rect own = Rt().RectIn(screen);
    // With the anchors at the overlay's pivot, its local coordinates serve directly as anchored
    // positions.
    openList->SetAnchors(screen.Pivot(), screen.Pivot());
    openList->SetWidth(std::max(own.width, openList->Element().width.min));

    const float below = own.YMin() - room.YMin();
    // A list 400 high with 300 below and 500 above opens up; with 200 above it still opens down.
    const bool opensUp = openList->Height() > below && room.YMax() - own.YMax() > below;
    // Shifts a list that would pass the right edge: min(700, 1000 - 400) starts it at 600.
    const float left = std::min(own.XMin(), room.XMax() - openList->Width());
    openList->SetPivot({0, opensUp ? 0.f : 1.f});
    openList->SetAnchoredPosition(Vector2{left, opensUp ? own.YMax() : own.YMin()} + listOffset);
}

void Dropdown::Choose(int index) {
    // Closing first lets a handler of `changed` open the list again.
    Hide();
    SetValue(index);
}

}  // namespace ember

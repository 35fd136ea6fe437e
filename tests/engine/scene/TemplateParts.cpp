/*
 * Registers the sample components and two tags under the names that test templates use, and binds
 * their fields and handlers. The Bind methods are the one place that ties an attribute, a child
 * element or a handler name to a member.
 */
#include "tests/engine/scene/TemplateParts.h"

#include "engine/base/Errors.h"

namespace ember::sample {
namespace {

// Turns a style into default attributes: "big" gives a size of 40 and no style gives 10. Another
// style throws, and the message ends up in the fault of the template.
std::vector<TemplateTag::Default> CaptionStyle(std::string_view style) {
    if (!style.empty() && style != "big") {
        throw Error("no such style");
    }
    return {{"size", style.empty() ? "10" : "40"}};
}

const TemplateTag CAPTION_TAG{"SampleCaption", {"ProbeLabel"}, CaptionStyle};
const TemplateTag KNOB_TAG{"SampleKnob", {"ProbeKnob"}};

}  // namespace

REGISTER_COMPONENT(ProbeLabel);
REGISTER_COMPONENT(ProbeKnob);
REGISTER_COMPONENT(ProbePanel);
REGISTER_COMPONENT(FancyProbe);

void ProbeLabel::Bind(Bindings& b) {
    b("text", text);
    b("size", size);
}

void ProbeKnob::Bind(Bindings& b) {
    b("click", clicked);
    b("turn", turned);
}

void Page::Bind(Bindings& b) {
    b("title", title);
    b.Optional("target", target);
}

void ProbePanel::Bind(Bindings& b) {
    b("caption", caption);
    b.Optional("badge", badge);
    b.Optional("knobs", knobs);
    b.Optional("row", row);
    b("mood", mood);
    b("tint", tint);
    b("points", points);
    b("cover", cover);
    b("pages", pages);
    // Bound without a name, unlike the settings above. A clone is expected to carry its value
    // over.
    b.State(visits);
    b.Handler("OnOk", &ProbePanel::OnOk);
    b.Handler("OnTab", &ProbePanel::OnTab);
    b.Handler("OnTurn", &ProbePanel::OnTurn);
}

}  // namespace ember::sample

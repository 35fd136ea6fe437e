/*
 * Declares components that between them hold the kinds of members a template can set: plain
 * values, an enum, references, lists, nested settings and events. The tests fill them from XML and
 * read the members back directly.
 */
#pragma once

#include "engine/scene/Bindings.h"

// Small components for the tests of templates and clones.

namespace ember::sample {

// ANGRY is 5 and not 1, so its name must lead to its value and not to its place in the list.
NAMED_ENUM(Mood,
    CALM,
    ANGRY = 5,
);

class ProbeLabel : public Component {
public:
    void Bind(Bindings& b) override;

    std::string text;
    int size = 0;
};

class ProbeKnob : public Component {
public:
    void Bind(Bindings& b) override;

    ControlEvent<> clicked;
    ControlEvent<float> turned;
};

struct Page {
    void Bind(Bindings& b);

    TextId title;
    Ref<Node> target;
};

class ProbePanel : public Component {
public:
    void Bind(Bindings& b) override;

    void OnOk() { calls.push_back("ok"); }
    void OnTab(int index) { calls.push_back("tab " + std::to_string(index)); }
    void OnTurn(float value) { turnedTo = value; }

    Ref<ProbeLabel> caption;
    Ref<Node> badge;
    std::vector<Ref<ProbeKnob>> knobs;
    TemplateRef row;
    Mood mood = Mood::CALM;
    Color tint;
    std::vector<Vector2> points;
    Page cover;
    std::vector<Page> pages;
    int visits = 0;

    // Not bound: these two record what the handlers were given.
    std::vector<std::string> calls;
    float turnedTo = 0;
};

// Adds nothing but a type of its own, which shows that a template's class was replaced.
class FancyProbe : public ProbePanel {};

}  // namespace ember::sample

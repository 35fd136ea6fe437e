#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"

namespace ember {

/// The marks over a fighter's hit-point gauge that tell at a glance how much it holds: a big mark for every
/// tenth of a unit, a huge one for every whole unit. They are set once, from the hit points at the start.
class UIPVPHpLine : public Component {
public:
    /// One bar holds at most this many steps, so at most one mark fewer.
    static constexpr int MAX_COUNT = 100;

    struct Mark {
        float position = 0;  // Share of the bar from its start, 0 to 1.
        bool isHuge = false;
    };

    /// Where the marks of these hit points go, counted in single precision as the gauge draws them.
    static std::vector<Mark> MarksFor(float curHp, float bigLineValue, float hugeLineValue);

    void SetUI(double curHp);
    /// Hides every mark and returns it to its pool.
    void DisableLines();
    Node& GetBigLine();
    Node& GetHugeLine();

    void Bind(Bindings& b) override;

private:
    void OnDisable() override;
    static Node& TakeLine(const Node& line, Node& parent, std::vector<Ref<Node>>& all,
                          std::deque<Ref<Node>>& free);

    Ref<Node> contents;
    Ref<Node> bigLine;
    Ref<Node> hugeLine;
    Ref<Node> startPos;
    Ref<Node> endPos;
    std::vector<Ref<Node>> bigLines;
    std::vector<Ref<Node>> hugeLines;
    std::deque<Ref<Node>> bigLineGroup;
    std::deque<Ref<Node>> hugeLineGroup;
};

}  // namespace ember

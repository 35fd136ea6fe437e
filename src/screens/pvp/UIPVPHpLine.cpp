/*
 * Turns a fighter's hit points into marks along the gauge. MarksFor works out the positions
 * without touching the scene, and SetUI then places one pooled line for each mark between startPos
 * and endPos. The lines are cloned on demand and reused for later fights.
 */
#include "screens/pvp/UIPVPHpLine.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/PvpRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {
namespace {

constexpr int STEPS_PER_UNIT = 10;

}  // namespace

REGISTER_COMPONENT(UIPVPHpLine);

void UIPVPHpLine::Bind(Bindings& b) {
    Component::Bind(b);
    b("contents", contents);
    b("bigLine", bigLine);
    b("hugeLine", hugeLine);
    b("startPos", startPos);
    b("endPos", endPos);
}

std::vector<UIPVPHpLine::Mark> UIPVPHpLine::MarksFor(float curHp, float bigLineValue, float hugeLineValue) {
    const bool isHugeMode = curHp >= hugeLineValue;
    if (!isHugeMode && curHp < bigLineValue) {
        return {};
    }
    // With line values 1000 and 10000, 2500 hit points give a unit of 100 and 25 steps, so big
    // marks stand at 10/25 and 20/25. At 25000 the unit is 1000: 24 marks, of which the 10th and
    // 20th are huge.
    const float unit = (isHugeMode ? hugeLineValue : bigLineValue) / STEPS_PER_UNIT;
    const float steps = std::ceil(curHp / unit);
    // A line value of 0 can make the quotient infinite or NaN, which must not reach the cast to
    // int.
    if (!std::isfinite(steps) || steps < 2) {
        return {};
    }
    // Capped before it narrows: great hit points give more steps than an int holds.
    const int count = static_cast<int>(std::min(steps, static_cast<float>(MAX_COUNT)));
    std::vector<Mark> marks;
    for (int j = 1; j < count; ++j) {
        const bool isWhole = j % STEPS_PER_UNIT == 0;
        // Below the huge value the tenths are only counted, and just the whole units get a mark.
        if (!isHugeMode && !isWhole) {
            continue;
        }
        const float position = std::clamp(static_cast<float>(j) / static_cast<float>(count), 0.0f, 1.0f);
        marks.push_back({position, isHugeMode && isWhole});
    }
    return marks;
}

void UIPVPHpLine::SetUI(double curHp) {
    DisableLines();
    const vantel::PvpConstData& pvp = *SharedData().pvpConstData;
    const Vector2 start = RectTransform::Of(*startPos).AnchoredPosition();
    const Vector2 end = RectTransform::Of(*endPos).AnchoredPosition();
    for (const Mark& mark : MarksFor(static_cast<float>(curHp), static_cast<float>(pvp.hpBarBigLineValue),
                                     static_cast<float>(pvp.hpBarHugeLineValue))) {
        Node& line = mark.isHuge ? GetHugeLine() : GetBigLine();
        RectTransform::Of(line).SetAnchoredPosition(start + (end - start) * mark.position);
    }
}

void UIPVPHpLine::DisableLines() {
    // The queues are emptied and refilled from the full lists, so a line that was never taken does
    // not end up queued twice.
    bigLineGroup.clear();
    hugeLineGroup.clear();
    for (const Ref<Node>& line : bigLines) {
        line->SetActive(false);
        bigLineGroup.push_back(line);
    }
    for (const Ref<Node>& line : hugeLines) {
        line->SetActive(false);
        hugeLineGroup.push_back(line);
    }
}

Node& UIPVPHpLine::GetBigLine() {
    return TakeLine(*bigLine, *contents, bigLines, bigLineGroup);
}

Node& UIPVPHpLine::GetHugeLine() {
    return TakeLine(*hugeLine, *contents, hugeLines, hugeLineGroup);
}

Node& UIPVPHpLine::TakeLine(const Node& line, Node& parent, std::vector<Ref<Node>>& all,
                            std::deque<Ref<Node>>& free) {
    if (free.empty()) {
        // The clone goes into both lists: `all` keeps it alive and findable for DisableLines once
        // it has left `free`.
        all.emplace_back(line.Clone(&parent));
        free.push_back(all.back());
    }
    Node& taken = *free.front();
    free.pop_front();
    taken.SetActive(true);
    return taken;
}

void UIPVPHpLine::OnDisable() {
    DisableLines();
}

}  // namespace ember

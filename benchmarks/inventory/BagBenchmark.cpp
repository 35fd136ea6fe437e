#include <benchmark/benchmark.h>

#include "core/options/OptionManager.h"
#include "engine/base/MathUtil.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/inventory/UIItemView.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tests/support/SharedTables.h"
#include "tests/support/Tables.h"
#include "tests/support/TestEngine.h"
#include "ui/events/EventData.h"
#include "ui/events/UIEventManager.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UICanvas.h"

namespace ember {

namespace {

/// A full bag: this many kinds of material, each a stack of its own.
constexpr int BAG_PIECES = 2'000;
constexpr int64_t FIRST_PIECE = 700'000;
constexpr int MATERIAL_TAB = 1;
/// A brisk flick, to and fro over this stretch.
constexpr float UNITS_PER_FRAME = 40;
constexpr float STRETCH = 1200;

/// The item tab on the materials, over a bag of 2,000 stacks.
UIItemView& ShowFullBag() {
    vantel::VantelStaticData::Get().SetShared(SharedTables());
    LoadShippedTexts();
    for (const char* name : {"CoreManagers", "UIManagers", "UICanvas"}) {
        Templates::Instantiate(name);
    }
    OptionManager::ApplyOptionAll();
    Node::Create("UserInfoManager")->AddComponent<UserInfoManager>();

    std::vector<ItemInfoData> rows;
    for (int i = 0; i < BAG_PIECES; ++i) {
        rows.push_back(
            {.Id = FIRST_PIECE + i, .ResName = "icon_gold", .Type = ItemType::MATERIAL, .Grade = 1 + i % 6});
    }
    for (const ItemInfoData& row : rows) {
        PutRows(TableManager::ItemInfoTable(), {row});
        UserInfoManager::Instance().Items().SetItem(row.Id, 1 + row.Id % 97);
    }

    Templates::Define("BagView", "<UIItemView/>");
    auto& view = *Templates::Instantiate("BagView", UICanvas::Instance().GetLayerData(CanvasLayerType::VIEW))
                      ->GetComponent<UIItemView>();
    view.Show();
    view.OnItemTabBtnClick(MATERIAL_TAB);
    return view;
}

ScrollView& ListOf(UIItemView& view) {
    return view.GetNode().GetComponentInChildren<UIReuseScrollView>()->ScrollRect();
}

/// One frame of a flick through the full bag, drawn. The budget is 16 ms.
void BagScroll(benchmark::State& state) {
    TestEngine engine;
    UIItemView& view = ShowFullBag();
    engine.Step();
    ScrollView& scroll = ListOf(view);
    const float start = (scroll.Content().Height() - scroll.Viewport().Height() - STRETCH) / 2;
    float travelled = 0;
    for (auto _ : state) {
        travelled = Repeat(travelled + UNITS_PER_FRAME, 2 * STRETCH);
        scroll.SetContentPosition({0, start + PingPong(travelled, STRETCH)});
        engine.Step();
        Screen::Draw();
    }
    state.counters["stacks"] = static_cast<double>(view.sortedItemList.size());
}

/// One frame in which a stack of the full bag grows by a drop, drawn. The budget is 16 ms.
void BagTakesADrop(benchmark::State& state) {
    TestEngine engine;
    UIItemView& view = ShowFullBag();
    engine.Step();
    int next = 0;
    for (auto _ : state) {
        const int64_t id = FIRST_PIECE + next;
        next = (next + 1) % BAG_PIECES;
        UserInfoManager::Instance().Items().AddItemCount(id, 1, LogSourceType::item_use);
        UIEventManager::Call(UIEventType::EVENT_DROP_ITEM, DropItemEventData{.ItemId = id, .ItemCount = 1});
        engine.Step();
        Screen::Draw();
    }
    state.counters["stacks"] = static_cast<double>(view.sortedItemList.size());
}

BENCHMARK(BagScroll)->Unit(benchmark::kMillisecond);
BENCHMARK(BagTakesADrop)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace ember

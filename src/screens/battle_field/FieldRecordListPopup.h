#pragma once

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIReuseScrollView;
class ViewBattleFieldRecordSlot;

/// What a field's record popup asks of it; each field defines these members for its own records.
template <class Monsters, class RecordResponse>
struct FieldRecordSource {
    using MonsterList = Monsters;
    using Response = RecordResponse;

    static Task<Response> Load();
    static const MonsterList& Records();
    static void OpenDetail(typename MonsterList::value_type cache);
    /// A fight of the field is on: its finish adds a record.
    static bool IsFighting();
};

/// The field monsters the player has fought, each with its level and name, when, the rank reached and its
/// detail. Each opening loads them again, and so does the end of a fight that was on at the load; a refused
/// load says so and closes the popup. `Source` is the field:
/// its request, its record list and its detail panel.
template <class Source>
class FieldRecordListPopup : public UIManagedPanel {
public:
    Task<> AsyncRefreshUI();
    void RefreshUI();

    int OnGetRecordItemCount() const;
    void OnUpdateRecordItem(int index, ViewBattleFieldRecordSlot& row);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override {}
    void Redraw() override;

private:
    void Init();
    void OnClickClose();

    Ref<Button> _buttonClose;
    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Text> EmptyText;
    /// The model's own record list once a load has delivered one: it rebuilds it in place at each load.
    const typename Source::MonsterList* _caches = nullptr;
    bool _init = false;
    /// The last load came while a fight of the field was on, so it lacks that fight's record.
    bool _loadedInFight = false;
    int _lastCount = -1;
};

}  // namespace ember

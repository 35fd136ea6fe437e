#pragma once

#include <memory>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class CarriageCache;
}

namespace ember {

class UIReuseScrollView;
class ViewCarriageSlot;

/// Picks the carriage of a grade that an alchemy material row takes: every carriage of that grade, owned or
/// not, with its owned count. A tap writes the choice into that row.
class UISelectCarriageInventoryPopup : public UIManagedPanel {
public:
    using CacheList = std::vector<std::shared_ptr<Player::CarriageCache>>;

    /// Finds the picker and opens it.
    static void OpenPicker(int grade, int index);

    void Open(int grade, int index);

    const CacheList& Listed() const { return _carriageCaches; }

    void Bind(Bindings& b) override;

protected:
    void OnClose() override;
    /// The carriages of the grade with their counts; the list keeps its place.
    void Redraw() override;

private:
    /// `reset` puts the list at its top, as an opening does.
    void ShowList(bool reset);
    void OnUpdateCarriage(int index, ViewCarriageSlot& slot);
    int OnGetCarriageCount() const { return static_cast<int>(_carriageCaches.size()); }
    void OnPick(int carriageId);

    Ref<Node> _textEmpty;
    Ref<UIReuseScrollView> _carriageListView;

    CacheList _carriageCaches;
    int _grade = 0;
    int _index = 0;
    bool _isInitialized = false;
};

}  // namespace ember

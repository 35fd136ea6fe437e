#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ember {

/// Whatever shows the state on screen and follows it by one path: the panels, the main views and the parts of
/// the heads-up display. Once a frame, in the REDRAW phase, every one that is active in the hierarchy and was
/// last drawn at an older count of `StateChanges` is redrawn, whatever it is and however many changes came.
/// One that is hidden is left alone, and redrawn in the frame in which it shows again. The pass goes in the
/// panel stack's order from the bottom up, so that the panel in front, whose are the bars over the panels,
/// has the last word.
class UIStateFollower : public Component {
public:
    UIStateFollower();
    ~UIStateFollower() override;

    /// Once a frame, after the late updates: every follower in view that the state has changed under since it
    /// was last drawn is redrawn, the top popup, what shows under it, the main view and the HUD alike. A
    /// redraw's own changes of the state call for no other. What no panel holds comes first, then each panel
    /// with what it holds, from the bottom of the stack up.
    static void RedrawThoseInView();

protected:
    /// Draws again all that it shows from the state as it is now, so that it equals itself built afresh, yet
    /// keeps its own choices (tab, selection, scroll, typed text) and leaves an animation in flight alone.
    virtual void Redraw() {}

    /// It has just drawn all it shows, as an opener or a view's own showing does, so the pass leaves it until
    /// the next change.
    void CountAsDrawn();
    /// Redrawn at the next pass even if nothing changed, as a panel that is in front again.
    void RedrawAtTheNextPass();

private:
    bool IsOutOfDate() const;

    /// The count of the state's changes when it was last drawn.
    uint64_t drawnAtChange = 0;
};

}  // namespace ember

#pragma once

#include "widgets/SelectionState.h"

#include <QString>

namespace orbisk::app {

class ViewPage;

// What a page asks of the window that holds it: the selection shared by every view.
class PageHost {
public:
    virtual ~PageHost() = default;

    virtual const SelectionState &selection() const = 0;
    // A name cell was clicked: SelectedRow and SelectedPlayerName, the Spieler menu's tick and
    // every page's highlight follow.
    virtual void selectPlayer(int row, const QString &name) = 0;
    // SelectedRow alone, after the rows moved (0: the player has no row here).
    virtual void setSelectedRow(int row) = 0;
    // The selection cleared (the corner cell of a season grid); the Spieler menu keeps its tick.
    virtual void clearSelection() = 0;
    // Picks the view of `slug` as its menu entry would (the trophy page's "»" opens the
    // gallery).
    virtual void showView(const QString &slug) = 0;
    // Builds the page's content again, for a page laid out by its size (the gap grids).
    virtual void refill(ViewPage &page) = 0;
};

} // namespace orbisk::app

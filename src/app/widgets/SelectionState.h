#pragma once

#include <QString>

namespace orbisk::app {

// The selected player and the grid/chart switch, shared by every season view.
struct SelectionState {
    int selectedRow = 0;        // row of the selected player in the grid last clicked or picked
    QString selectedPlayerName; // display name of the selected player; empty for none
    bool chartMode = false;     // the views with a chart show it instead of the grid
};

} // namespace orbisk::app

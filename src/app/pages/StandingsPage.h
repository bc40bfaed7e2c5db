#pragma once

#include "pages/ViewPage.h"

class QLabel;

namespace orbisk::app {

class GridWidget;

// The page of "Endstände": every season total ranked on the left; on the right (pn_endstaende)
// the selected player's name and his season totals with their ranks, refilled when the view
// is picked and when a name of the standings is clicked.
class StandingsPage : public ViewPage {
    Q_OBJECT
public:
    StandingsPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    GridWidget *standingsWidget() const { return m_standings; }
    GridWidget *playerWidget() const { return m_player; }
    const Grid &playerGrid() const;

    void picked(int argument) override;
    void selectionChanged() override;

protected:
    void showContent() override;

private:
    // Grid_Endstaende_Spieler for the selected player.
    void fillPlayerList();

    GridWidget *m_standings;
    GridWidget *m_player;
    QLabel *m_playerName;
    Grid m_playerGrid;
};

} // namespace orbisk::app

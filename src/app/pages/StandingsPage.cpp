/*
 * Shows the ranked season totals beside one player's extract from them. The standings come from
 * the page's content, while the player's grid is built here from the standings widget's current
 * grid and the host's selected name. A pick, a click or new content leads to fillPlayerList, which
 * needs the standings to be set first.
 */
#include "pages/StandingsPage.h"

#include "alltime/AllTimeViews.h"
#include "pages/AllTimeGridPage.h"
#include "pages/PageHost.h"
#include "widgets/Fonts.h"
#include "widgets/GridWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orbisk::app {

StandingsPage::StandingsPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_standings(new GridWidget(host.selection(), this)),
      m_player(new GridWidget(host.selection(), this)), m_playerName(new QLabel(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_standings, 1);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pn_endstaende"));
    auto *column = new QVBoxLayout(panel);
    m_playerName->setObjectName(QStringLiteral("lb_Endstaende_Spielername"));
    m_playerName->setFont(tahomaFont(21, true));
    m_playerName->setAlignment(Qt::AlignCenter);
    column->addWidget(m_playerName);
    column->addWidget(m_player, 1);
    layout->addWidget(panel);

    connect(m_standings, &GridWidget::cellClicked, this, [this](int c, int r) {
        // The click is handled first because it can change the selection that fillPlayerList then
        // reads.
        AllTimeGridClick(this->host(), *m_standings, c, r);
        fillPlayerList();
    });
}

const Grid &StandingsPage::playerGrid() const
{
    return m_playerGrid;
}

void StandingsPage::showContent()
{
    const View &shown = content();
    const Grid *standings = nullptr;
    for (const Grid &grid : shown.grids) {
        // The standings are found by name, not by position; if no grid matches, the pointer stays
        // null.
        if (grid.name == descriptor().grids.front())
            standings = &grid;
    }
    m_standings->setGrid(standings);
    fillPlayerList();
}

void StandingsPage::picked(int)
{
    fillPlayerList();
}

void StandingsPage::fillPlayerList()
{
    const Grid *standings = m_standings->grid();
    // Without standings there is nothing to extract from, and the player's list stays as it is.
    if (!standings)
        return;
    m_playerGrid = BuildPlayerFinalStandings(*standings, host().selection().selectedPlayerName);
    // The address is the same each time, but the contents are new, so the grid is set again before
    // its width is measured.
    m_player->setGrid(&m_playerGrid);
    // Wide enough for its three columns beside the standings.
    m_player->setFixedWidth(m_player->contentWidth());
    m_playerName->setText(host().selection().selectedPlayerName);
}

void StandingsPage::selectionChanged()
{
    m_standings->selectionChanged();
    m_playerName->setText(host().selection().selectedPlayerName);
}

} // namespace orbisk::app

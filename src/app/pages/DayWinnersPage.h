#pragma once

#include "pages/FourGridPage.h"

namespace orbisk::app {

// The page tsTages_SL of the view "Tagessieger / letzter": the day winners, the wins and the
// last places per player, and the day losers, under the headings "Tagessieger" and
// "Tagesletzter". A click on a name selects the player; a click on a count grid's header
// sorts that grid.
class DayWinnersPage : public FourGridPage {
    Q_OBJECT
public:
    // The grids from the left.
    enum Place { Tagessieger, TagessiegerAnzahl, TagesletzterAnzahl, Tagesletzter };

    DayWinnersPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);
};

} // namespace orbisk::app

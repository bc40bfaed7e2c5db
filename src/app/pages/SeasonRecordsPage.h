#pragma once

#include "pages/FourGridPage.h"

namespace orbisk::app {

// The page tsZahlenwerte of the view "Zahlenwerte": the season's best and worst day scores
// ("Bestmarke", "Negativmarke") and every player's own best and worst. A click on a name
// selects the player; a click on a personal grid's header sorts that grid.
class SeasonRecordsPage : public FourGridPage {
    Q_OBJECT
public:
    // The grids from the left.
    enum Place { Bestmarke, Negativ, BMPersoenlich, NMPersoenlich };

    SeasonRecordsPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);
};

} // namespace orbisk::app

#pragma once

#include "pages/FourGridPage.h"

namespace orbisk::app {

// The page tsStatistikPersBestwerte of the all-time "Zahlenwerte": the league's 25 best and
// worst match-day scores and every player's own best and worst, under "Bestmarke",
// "Negativmarke" and "Persönische Werte". A click on a name selects the player.
class BestValuesPage : public FourGridPage {
    Q_OBJECT
public:
    BestValuesPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);
};

} // namespace orbisk::app

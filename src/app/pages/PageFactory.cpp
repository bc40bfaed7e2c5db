#include "pages/PageFactory.h"

#include "pages/AllTimeGridPage.h"
#include "pages/BestValuesPage.h"
#include "pages/DayWinnersPage.h"
#include "pages/GapGridsPage.h"
#include "pages/SeasonRecordsPage.h"
#include "pages/SeasonViewPage.h"
#include "pages/StandingsPage.h"

namespace orbisk::app {

ViewPage *MakeViewPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
{
    switch (descriptor.layout) {
    case ViewLayout::SeasonGrid:
        return new SeasonViewPage(descriptor, host, parent);
    case ViewLayout::DayWinners:
        return new DayWinnersPage(descriptor, host, parent);
    case ViewLayout::SeasonRecords:
        return new SeasonRecordsPage(descriptor, host, parent);
    case ViewLayout::AllTimeGrid:
        return new AllTimeGridPage(descriptor, host, parent);
    case ViewLayout::BestValues:
        return new BestValuesPage(descriptor, host, parent);
    case ViewLayout::Standings:
        return new StandingsPage(descriptor, host, parent);
    case ViewLayout::GapGrids:
        return new GapGridsPage(descriptor, host, parent);
    default:
        // A view whose page is still to come: present and empty.
        return new ViewPage(descriptor, host, parent);
    }
}

} // namespace orbisk::app

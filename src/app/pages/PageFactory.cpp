#include "pages/PageFactory.h"

#include "pages/DayWinnersPage.h"
#include "pages/SeasonRecordsPage.h"
#include "pages/SeasonViewPage.h"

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
    default:
        // A view whose page is still to come: present and empty.
        return new ViewPage(descriptor, host, parent);
    }
}

} // namespace orbisk::app

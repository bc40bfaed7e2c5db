/*
 * Chooses the page class by the descriptor's layout and makes the page with the descriptor, host
 * and parent it was given. Every page class takes the same three arguments, so a further layout
 * needs its include and one more case. The page is created with new and handed back as a ViewPage;
 * its Qt parent, when there is one, deletes it.
 */
#include "pages/PageFactory.h"

#include "pages/AllTimeGridPage.h"
#include "pages/BestValuesPage.h"
#include "pages/DayWinnersPage.h"
#include "pages/GapGridsPage.h"
#include "pages/HistoryPage.h"
#include "pages/PlayerPage.h"
#include "pages/ReportPage.h"
#include "pages/RulebookPage.h"
#include "pages/SeasonCoursePage.h"
#include "pages/SeasonRecordsPage.h"
#include "pages/SeasonViewPage.h"
#include "pages/StandingsPage.h"
#include "pages/TrophyPage.h"
#include "pages/WeltherrschaftPage.h"
#include "pages/WinnersGalleryPage.h"

namespace orbisk::app {

ViewPage *MakeViewPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a layout that was added without a page here.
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
    case ViewLayout::PlayerPage:
        return new PlayerPage(descriptor, host, parent);
    case ViewLayout::Gallery:
        return new WinnersGalleryPage(descriptor, host, parent);
    case ViewLayout::Weltherrschaft:
        return new WeltherrschaftPage(descriptor, host, parent);
    case ViewLayout::Trophy:
        return new TrophyPage(descriptor, host, parent);
    case ViewLayout::Rulebook:
        return new RulebookPage(descriptor, host, parent);
    case ViewLayout::History:
        return new HistoryPage(descriptor, host, parent);
    case ViewLayout::SeasonCourse:
        return new SeasonCoursePage(descriptor, host, parent);
    case ViewLayout::MatchdayReport:
        return new ReportPage(descriptor, host, parent);
    }
    // A layout without a case of its own gets the plain base page rather than a null pointer.
    return new ViewPage(descriptor, host, parent);
}

} // namespace orbisk::app

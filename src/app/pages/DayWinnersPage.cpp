/*
 * Configures FourGridPage for one view, with wide outer grids and narrower inner ones that sort on
 * a click.
 */
#include "pages/DayWinnersPage.h"

#include "widgets/Fonts.h"

namespace orbisk::app {

namespace {

FourGridLayout dayWinnersLayout()
{
    FourGridLayout layout;
    layout.headingPanel = QStringLiteral("Pn_Tages_SL_Kopf");
    // The grids take 860 pixels and the spacers 80 + 60 + 100, so the layout is 1100 wide.
    layout.gridWidths = {250, 180, 180, 250};
    layout.sortsOnClick = {false, true, true, false};
    layout.outerSpacer = 40;
    layout.innerSpacer = 30;
    layout.centre = 100;
    layout.headingFont = arialFont(32);
    return layout;
}

} // namespace

DayWinnersPage::DayWinnersPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : FourGridPage(dayWinnersLayout(), descriptor, host, parent)
{
}

} // namespace orbisk::app

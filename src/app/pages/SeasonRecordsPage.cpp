/*
 * Configures the shared four-grid page with equal widths of 225 and header sorting on just the two
 * right-hand grids; the base class does all the building, filling and click handling from this
 * layout.
 */
#include "pages/SeasonRecordsPage.h"

#include "widgets/Fonts.h"

namespace orbisk::app {

namespace {

FourGridLayout seasonRecordsLayout()
{
    FourGridLayout layout;
    layout.headingPanel = QStringLiteral("Pn_Zahlenwerte_Kopf");
    layout.gridWidths = {225, 225, 225, 225};
    layout.sortsOnClick = {false, false, true, true};
    layout.outerSpacer = 25;
    layout.innerSpacer = 25;
    layout.centre = 25;
    layout.headingFont = arialFont(24, true);
    return layout;
}

} // namespace

SeasonRecordsPage::SeasonRecordsPage(const ViewDescriptor &descriptor, PageHost &host,
                                     QWidget *parent)
    : FourGridPage(seasonRecordsLayout(), descriptor, host, parent)
{
}

} // namespace orbisk::app

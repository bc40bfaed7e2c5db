/*
 * Supplies the fixed measures, heading font and click behaviour of one four-grid page;
 * FourGridPage does the rest.
 */
#include "pages/BestValuesPage.h"

#include "widgets/Fonts.h"

namespace orbisk::app {

namespace {

FourGridLayout bestValuesLayout()
{
    FourGridLayout layout;
    layout.headingPanel = QStringLiteral("Pn_PersBestwerte_Kopf");
    // Five columns of 20 + 110 + 25 + 35 + 45 pixels; the page keeps 94 pixels between them.
    layout.gridWidths = {235, 235, 235, 235};
    layout.sortsOnClick = {false, false, false, false};
    layout.outerSpacer = 19;
    layout.innerSpacer = 19;
    // The 94 pixels are 19 + 19 + 18 + 19 + 19; with four grids of 235 the layout is 1034 wide.
    layout.centre = 18;
    layout.headingFont = arialFont(22, true);
    return layout;
}

} // namespace

BestValuesPage::BestValuesPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : FourGridPage(bestValuesLayout(), descriptor, host, parent)
{
}

} // namespace orbisk::app

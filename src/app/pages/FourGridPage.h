#pragma once

#include "grid/Grid.h"
#include "pages/ViewPage.h"

#include <QFont>

#include <array>
#include <vector>

class QLabel;

namespace orbisk::app {

class GridWidget;
class PageHost;

// How a page of four grids side by side is laid out: two pairs of grids, a heading panel
// above them, spacer panels between them. Widths are the layout widths in pixels; on a wider page
// the grids grow and the centre takes the rest.
struct FourGridLayout {
    struct Heading {
        QString name;  // the label's object name
        QString text;  // its caption
        int firstGrid; // the grids it stands above, 0 to 3
        int lastGrid;
    };

    QString headingPanel;               // the heading panel's object name
    std::array<int, 4> gridWidths{};    // layout widths
    std::array<bool, 4> sortsOnClick{}; // a click beside the name cell goes to GridClick
    int outerSpacer = 0;                // left of the first grid and right of the last
    int innerSpacer = 0;                // between the two grids of a pair
    int centre = 0;                     // between the pairs at layout width
    QFont headingFont;
    std::vector<Heading> headings; // the view's headings that have a label (FourGridPage)
};

// A page that shows a view of four grids whose rows are highlighted by the selected player's
// name. The content is computed in the core; the page only shows it and reorders a grid's rows
// with the core's SortGridRows.
class FourGridPage : public ViewPage {
    Q_OBJECT
public:
    static constexpr int kGrids = 4;

    FourGridPage(const FourGridLayout &layout, const ViewDescriptor &descriptor, PageHost &host,
                 QWidget *parent = nullptr);

    // The grid shown at a place, 0 to 3 from the left; an empty grid before the first fill.
    const Grid &grid(int index) const;
    GridWidget *gridWidget(int index) const;
    QLabel *heading(int index) const;
    bool sortsOnClick(int index) const;

    void sortRows(int index, int keyColumn, bool descending);
    void selectionChanged() override;
    // A released mouse button over cell (column, row) of grid `index`: a name selects its
    // player; in a grid that sorts, a header cell sorts it (highest first).
    void cellClick(int index, int column, int row);
    // No cell of the four stays marked after a click.
    void clearCellMarks();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The grids go to the widgets of the same name.
    void showContent() override;
    // The object name of grid `index` (0 to 3, left to right), as the descriptor gives it.
    const QString &gridName(int index) const;

private:
    void fitGridWidths();
    void shareTextScale();

    FourGridLayout m_layout;
    std::array<int, kGrids> m_contentIndex{-1, -1, -1, -1}; // into m_content.grids
    std::array<GridWidget *, kGrids> m_grids{};
    std::vector<QLabel *> m_headings;
    QWidget *m_body = nullptr;
};

} // namespace orbisk::app

#pragma once

#include "grid/Grid.h"
#include "pages/ViewPage.h"
#include "widgets/SelectionState.h"

#include <QFont>

#include <array>
#include <vector>

class QLabel;

namespace orbisk::app {

class GridWidget;

// How a page of four grids side by side is laid out: two pairs of grids, a heading panel
// above them, spacer panels between them. Widths are the design's pixels; on a wider page the
// grids grow and the centre takes the rest.
struct FourGridLayout {
    struct Heading {
        QString name;  // the label's object name
        QString text;  // its caption
        int firstGrid; // the grids it stands above, 0 to 3
        int lastGrid;
    };

    QString page;                       // e.g. "tsTages_SL"
    QString headingPanel;               // the heading panel's object name
    std::array<QString, 4> grids;       // object names, left to right
    std::array<int, 4> gridWidths{};    // design widths
    std::array<bool, 4> sortsOnClick{}; // a click beside the name cell goes to GridClick
    int outerSpacer = 0;                // left of the first grid and right of the last
    int innerSpacer = 0;                // between the two grids of a pair
    int centre = 0;                     // between the pairs at design width
    QFont headingFont;
    std::vector<Heading> headings;
};

// A page that shows a view of four grids whose rows are highlighted by the selected player's
// name. The content is computed in the core; the page only shows it and reorders a grid's rows
// with the core's SortGridRows.
class FourGridPage : public ViewPage {
    Q_OBJECT
public:
    static constexpr int kGrids = 4;

    FourGridPage(const FourGridLayout &layout, const SelectionState &selection,
                 QWidget *parent = nullptr);

    // Shows a freshly built view; its grids go to the widgets of the same name.
    void setContent(View content);
    bool hasContent() const { return !m_content.grids.empty(); }
    const View &content() const { return m_content; }
    // The grid shown at a place, 0 to 3 from the left; an empty grid before the first fill.
    const Grid &grid(int index) const;
    GridWidget *gridWidget(int index) const;
    QLabel *heading(int index) const;
    bool sortsOnClick(int index) const;

    void sortRows(int index, int keyColumn, bool descending);
    void selectionChanged();
    // No cell of the four stays marked after a click.
    void clearCellMarks();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A mouse button was released over cell (column, row) of grid `index`; (-1, -1) for no
    // cell.
    void cellClicked(int index, int column, int row);
    void filled();

private:
    void fitGridWidths();
    void shareTextScale();

    FourGridLayout m_layout;
    View m_content;
    std::array<int, kGrids> m_contentIndex{-1, -1, -1, -1}; // into m_content.grids
    std::array<GridWidget *, kGrids> m_grids{};
    std::vector<QLabel *> m_headings;
    QWidget *m_body = nullptr;
};

} // namespace orbisk::app

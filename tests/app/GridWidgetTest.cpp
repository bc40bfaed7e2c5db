// The grid widget over hand-made grids: colours, headers, and where clicks land.
#include "widgets/GridWidget.h"
#include "widgets/GridModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::app;

namespace {

// Three players over three match days; every data cell lime, selected aqua.
Grid sampleGrid(Grid::Selection selection = Grid::Selection::ByRow)
{
    Grid grid;
    grid.name = QStringLiteral("Grid_Test");
    grid.selection = selection;
    grid.columnWidths = {150, 27, 27, 27};
    const QStringList names = {QStringLiteral("Name   \\   Spieltag"), QStringLiteral("Anna Berg"),
                               QStringLiteral("Uwe Lange"), QStringLiteral("Zoe Ziegler")};
    // Row 0 holds the match day numbers and column 0 the names. Data cells hold 10 * r + c, so a
    // text tells its own place: "23" is row 2, column 3.
    for (int r = 0; r < names.size(); ++r) {
        std::vector<GridCell> row(4);
        row[0].text = names[r];
        for (int c = 1; c < 4; ++c) {
            row[static_cast<std::size_t>(c)].text =
                r == 0 ? QString::number(c) : QString::number(10 * r + c);
            // Header cells keep their default colours. Column 1 is lime selected or not, while
            // columns 2 and 3 turn from the window colour to aqua, so a test can tell a cell that
            // reacts to the selection from one that doesn't.
            if (r > 0) {
                row[static_cast<std::size_t>(c)].colour =
                    c == 1 ? colours::clLime() : colours::clWindow();
                row[static_cast<std::size_t>(c)].selectedColour =
                    c == 1 ? colours::clLime() : colours::clAqua();
            }
        }
        grid.rows.push_back(row);
    }
    return grid;
}

QVariant background(const GridModel &model, int column, int row)
{
    // Takes grid coordinates, which count the fixed row and column; the model's indexes don't.
    // Grid cell (2, 1) is therefore model row 0, column 1. Column 0 and row 0 have no index here.
    return model.index(row - 1, column - 1).data(Qt::BackgroundRole);
}

} // namespace

TEST(GridModel, BrushesOfTheColours)
{
    // An invalid variant leaves the background to the view's own drawing, which differs from
    // returning a brush of some default colour.
    EXPECT_FALSE(brushOf(Colour::fixed()).isValid());
    // The window colour is compared with the palette and not with white, because it follows the
    // desktop's theme.
    EXPECT_EQ(brushOf(colours::clWindow()).value<QBrush>().color(),
              QGuiApplication::palette().color(QPalette::Base));
    EXPECT_EQ(brushOf(colours::clLime()).value<QBrush>().color(), QColor(0, 255, 0));
    EXPECT_EQ(brushOf(Colour::rgb(255, 127, 33)).value<QBrush>().color(), QColor(255, 127, 33));
}

TEST(GridModel, HeadersAreTheFixedRowAndColumn)
{
    SelectionState state;
    const Grid grid = sampleGrid();
    GridModel model(state);
    model.setGrid(&grid);
    // Four rows and four columns go in, three of each come out: the fixed ones are served as
    // headers. Section 1 is therefore grid column 2, and vertical section 2 is grid row 3.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("2"));
    EXPECT_EQ(model.headerData(2, Qt::Vertical).toString(), QStringLiteral("Zoe Ziegler"));
    // Model index (1, 2) is grid row 2, column 3, hence 10 * 2 + 3 = 23.
    EXPECT_EQ(model.index(1, 2).data().toString(), QStringLiteral("23"));
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignCenter));
}

TEST(GridModel, SelectedRowByRowOrByName)
{
    SelectionState state;
    Grid byRow = sampleGrid(Grid::Selection::ByRow);
    Grid byName = sampleGrid(Grid::Selection::ByName);
    Grid none = sampleGrid(Grid::Selection::None);
    // All three models read the same state, so the changes below reach each of them without
    // setting the grid again.
    GridModel rowModel(state), nameModel(state), noneModel(state);
    rowModel.setGrid(&byRow);
    nameModel.setGrid(&byName);
    noneModel.setGrid(&none);

    // Row and name disagree on purpose: row 2 is Uwe Lange, while Zoe Ziegler is in row 3. Each
    // model can then match only by the rule of its own grid, and the one with no selection matches
    // neither.
    state.selectedRow = 2;
    state.selectedPlayerName = QStringLiteral("Zoe Ziegler");
    EXPECT_TRUE(rowModel.isSelectedRow(2));
    EXPECT_FALSE(rowModel.isSelectedRow(3));
    EXPECT_TRUE(nameModel.isSelectedRow(3));
    EXPECT_FALSE(nameModel.isSelectedRow(2));
    EXPECT_FALSE(noneModel.isSelectedRow(2));
    // The header row is never the selection.
    state.selectedRow = 0;
    EXPECT_FALSE(rowModel.isSelectedRow(0));

    state.selectedRow = 2;
    // In the selected row the lime cell stays lime and its neighbour turns aqua. The same column
    // one row higher keeps the palette's base colour, so the highlight does not spill over.
    EXPECT_EQ(background(rowModel, 1, 2).value<QBrush>().color(), QColor(0, 255, 0));
    EXPECT_EQ(background(rowModel, 2, 2).value<QBrush>().color(), QColor(0, 255, 255));
    EXPECT_EQ(background(rowModel, 2, 1).value<QBrush>().color(),
              QGuiApplication::palette().color(QPalette::Base));
}

// The sample grid in a shown widget of the given size.
struct ShownGrid {
    // The widget is shown and its events are processed before a test uses it, because header sizes
    // and cell positions are settled only once the layout has run.
    explicit ShownGrid(int width = 600, int height = 300) : widget(state)
    {
        widget.setGrid(&grid);
        widget.resize(width, height);
        widget.show();
        QApplication::processEvents();
    }
    // The order of these members matters: the widget takes the state in its constructor and the
    // grid in the body, so both are declared first. They are then built before the widget and
    // destroyed after it.
    SelectionState state;
    const Grid grid = sampleGrid();
    GridWidget widget;
};

// Both numbers count the fixed row and column, so 0 means a header cell and {0, 0} the corner.
struct ClickCase {
    int column;
    int row;
};

class GridClickTest : public testing::TestWithParam<ClickCase> {};

TEST_P(GridClickTest, ReportsTheCellInGridCoordinates)
{
    ShownGrid shown;
    GridWidget &widget = shown.widget;
    QSignalSpy clicked(&widget, &GridWidget::cellClicked);
    // The helper returns the widget to click along with the point inside it, as headers and data
    // cells are drawn by different child widgets of a table view. The test needs no knowledge of
    // which one it gets.
    const auto [target, position] = widget.cellPosition(GetParam().column, GetParam().row);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, position);
    // Exactly one signal: a click must not be reported by both a header and the table. The
    // assertion also protects the indexing below.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), GetParam().column);
    EXPECT_EQ(clicked[0][1].toInt(), GetParam().row);
}

// Covers the corner, column headers, row headers and data cells, since each region translates its
// position into grid coordinates differently.
INSTANTIATE_TEST_SUITE_P(Cells, GridClickTest,
                         testing::Values(ClickCase{0, 0}, ClickCase{2, 0}, ClickCase{3, 0},
                                         ClickCase{0, 1}, ClickCase{0, 3}, ClickCase{1, 1},
                                         ClickCase{3, 2}));

TEST(GridWidget, ClickOutsideTheCellsIsNoCell)
{
    ShownGrid shown;
    GridWidget &widget = shown.widget;
    QSignalSpy clicked(&widget, &GridWidget::cellClicked);
    // Two pixels above the bottom edge lies below the last of three short rows in a 300-pixel
    // widget. The signal still comes, with -1 for both coordinates, and it comes for the right
    // button too.
    QTest::mouseClick(widget.viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(5, widget.viewport()->height() - 2));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), -1);
    EXPECT_EQ(clicked[0][1].toInt(), -1);
}

TEST(GridWidget, ColumnsAreAtLeastTheirBaseWidthAndFillTheWidth)
{
    ShownGrid shown(800, 300);
    GridWidget &widget = shown.widget;
    EXPECT_EQ(widget.objectName(), QStringLiteral("Grid_Test"));
    // The name column is drawn as the vertical header, so its 150 pixels count towards the total
    // along with the three sections.
    int total = widget.verticalHeader()->width();
    EXPECT_GE(total, 150);
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(widget.horizontalHeader()->sectionSize(c), 27);
        total += widget.horizontalHeader()->sectionSize(c);
    }
    // The base widths add up to 150 + 3 * 27 = 231, far below 800. The remainder has to be shared
    // out exactly, leaving only the frame on both sides.
    EXPECT_EQ(total, widget.width() - 2 * widget.frameWidth());
    EXPECT_GE(widget.verticalHeader()->sectionSize(0), 20);
}

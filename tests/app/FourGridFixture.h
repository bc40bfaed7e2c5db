#pragma once

#include "WindowFixture.h"

#include "menus/PlayerMenu.h"
#include "pages/FourGridPage.h"
#include "widgets/GridModel.h"

#include <QColor>
#include <QMenu>

#include <map>
#include <vector>

namespace orbisk::test {

// A season row's 34 scores: `otherwise` on every match day but those listed.
inline std::vector<int> scores(const std::map<int, int> &days, int otherwise)
{
    std::vector<int> points(34, otherwise);
    for (const auto &[day, value] : days)
        points[static_cast<std::size_t>(day - 1)] = value;
    return points;
}

// The window with helpers for the pages of four grids (day winners, records).
class FourGridFixture : public WindowFixture {
protected:
    // Every row a grid widget shows as the user reads it, its header row first when it has one.
    static std::vector<QStringList> shownRows(const app::FourGridPage *page, int index)
    {
        const app::GridModel *model = page->gridWidget(index)->gridModel();
        std::vector<QStringList> rows;
        if (model->rowOffset() > 0) {
            QStringList header;
            for (int c = 0; c < model->columnCount(); ++c)
                header << model->headerData(c, Qt::Horizontal).toString();
            rows.push_back(header);
        }
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList row;
            for (int c = 0; c < model->columnCount(); ++c)
                row << model->index(r, c).data().toString();
            rows.push_back(row);
        }
        return rows;
    }

    // The texts of one column of the grid, data rows only.
    static QStringList column(const app::FourGridPage *page, int index, int c)
    {
        QStringList texts;
        const Grid &grid = page->grid(index);
        for (int r = grid.fixedRows; r < grid.rowCount(); ++r)
            texts << grid.text(c, r);
        return texts;
    }

    // The grid rows shown as the selected player's: by the model's rule and in clAqua.
    static std::vector<int> highlightedRows(const app::FourGridPage *page, int index)
    {
        const app::GridModel *model = page->gridWidget(index)->gridModel();
        std::vector<int> rows;
        for (int r = 0; r < page->grid(index).rowCount(); ++r) {
            if (!model->isSelectedRow(r))
                continue;
            rows.push_back(r);
            for (int c = 0; c < model->columnCount(); ++c) {
                const QVariant brush =
                    model->index(r - model->rowOffset(), c).data(Qt::BackgroundRole);
                EXPECT_EQ(brush.value<QBrush>().color(), QColor(0, 255, 255))
                    << page->grid(index).name.toStdString() << " row " << r;
            }
        }
        return rows;
    }

    // A real mouse click on cell (column, row) of grid `index`, as the grid counts them.
    static void clickGrid(app::FourGridPage *page, int index, int column, int row)
    {
        const auto [widget, position] = page->gridWidget(index)->cellPosition(column, row);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    }

    // Whether some grid of the page still marks a cell.
    static bool anyCellMarked(const app::FourGridPage *page)
    {
        for (int i = 0; i < app::FourGridPage::kGrids; ++i) {
            if (page->gridWidget(i)->currentIndex().isValid())
                return true;
        }
        return false;
    }

    QStringList checkedStatistik() const
    {
        QStringList list;
        for (QMenu *menu : {window->menus().statistik1, window->menus().statistik2}) {
            for (const QAction *entry : menu->actions()) {
                if (entry->isChecked())
                    list << entry->objectName();
            }
        }
        return list;
    }
};

} // namespace orbisk::test

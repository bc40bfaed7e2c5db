#pragma once

#include "MainWindow.h"
#include "TestLeague.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/SeasonViewPage.h"
#include "widgets/GridWidget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orbisk::test {

// Match-day points of a row: `days` values made from a seed, so rows differ.
inline std::vector<int> pointsOf(int seed, int days = 34)
{
    std::vector<int> points;
    for (int d = 1; d <= days; ++d)
        points.push_back((seed * 37 + d * 11) % 90 - 5);
    return points;
}

// A league with a window on it; messages the window shows are recorded instead.
class WindowFixture : public testing::Test {
protected:
    TestLeague league;
    std::unique_ptr<app::MainWindow> window;
    QStringList errors;
    QStringList infos;
    // Questions the window asked, answered with `answerAsked` (a test may set its own handler).
    QStringList asked;
    bool answerAsked = false;

    void openWindow(const QStringList &arguments = {})
    {
        QStringList args = {QStringLiteral("orbisk"), QStringLiteral("--league"), league.path(),
                            QStringLiteral("--database"), league.databasePath()};
        args += arguments;
        window = std::make_unique<app::MainWindow>(app::StartOptions::fromArguments(args));
        window->setMessageHandler([this](app::MainWindow::MessageKind kind, const QString &text) {
            (kind == app::MainWindow::MessageKind::Error ? errors : infos).append(text);
        });
        window->setQuestionHandler([this](const QString &text) {
            asked << text;
            return answerAsked;
        });
        window->show();
        window->firstShowSetup();
        QApplication::processEvents();
    }

    template <typename T = QWidget> T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction *action(const char *name) const { return child<QAction>(name); }
    void pick(const char *menuEntry) const { action(menuEntry)->trigger(); }
    void pickSeason(int year) const { window->seasonMenu()->entryOf(year)->trigger(); }
    app::SeasonViewPage *page(SeasonView view) const { return window->seasonPage(view); }
    QString shownPage() const { return window->currentPage()->objectName(); }
    bool visible(const char *name) const { return child(name)->isVisibleTo(window.get()); }
    QString text(const char *name) const
    {
        if (auto *label = qobject_cast<QLabel *>(child(name)))
            return label->text();
        return child<QAbstractButton>(name)->text();
    }

    // A real mouse click on a grid cell (column, row as the grid counts them).
    void clickCell(SeasonView view, int column, int row)
    {
        const auto [widget, position] = page(view)->gridWidget()->cellPosition(column, row);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    }
    void press(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }

    // The names of a view's grid, top to bottom.
    QStringList names(SeasonView view) const
    {
        QStringList list;
        const Grid &grid = page(view)->grid();
        for (int r = 1; r < grid.rowCount(); ++r)
            list << grid.text(0, r);
        return list;
    }
    int rowOf(SeasonView view, const QString &name) const { return names(view).indexOf(name) + 1; }
    // Whether the grid shows row r as the selected player's.
    bool highlighted(SeasonView view, int row) const
    {
        return page(view)->gridWidget()->gridModel()->isSelectedRow(row);
    }
    // The names whose Spieler menu entry carries the tick.
    QStringList checkedPlayers() const
    {
        QStringList list;
        for (const QAction *entry : window->playerMenu()->entries()) {
            if (entry->isChecked())
                list << app::PlayerMenu::nameOf(entry);
        }
        return list;
    }
};

// Four players over two seasons; 2003 complete, 2004 up to match day 17.
inline void addTwoSeasons(TestLeague &league)
{
    league.addSeason(2003, {{QStringLiteral("Uwe Lange"), pointsOf(1)},
                            {QStringLiteral("Anna Berg"), pointsOf(2)},
                            {QStringLiteral("Zoe Ziegler"), pointsOf(3)},
                            {QStringLiteral("Jürgen Groß"), pointsOf(4)}});
    league.addSeason(2004,
                     {{QStringLiteral("Anna Berg"), pointsOf(5, 17)},
                      {QStringLiteral("Uwe Lange"), pointsOf(6, 17)},
                      {QStringLiteral("Jürgen Groß"), pointsOf(7, 17)}},
                     17);
}

} // namespace orbisk::test

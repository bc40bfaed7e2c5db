/*
 * Lets history tests build a view by its slug and read its grids as plain text. A test adds
 * seasons to the league, calls build with player names and perhaps a year, then picks a grid by
 * name and compares its joined rows. The names and season model from the last build stay in the
 * fixture for further checks.
 */
#pragma once

#include "TestLeague.h"

#include "season/LoadSeason.h"
#include "views/ViewRegistry.h"

#include <QStringList>

#include <optional>

namespace orbisk::test {

// Builds history views of a hand-made league through their descriptors, as `show` does.
class HistoryFixture : public ::testing::Test {
protected:
    TestLeague league;

    View build(const char *slug, const QString &player = {}, const QString &opponent = {},
               int year = 0)
    {
        // Read afresh on each call, before the player lookups below that search it.
        names = league.store().PlayerDisplayNames();
        const ViewDescriptor *view = FindView(QString::fromLatin1(slug));
        EXPECT_NE(view, nullptr) << slug;
        ViewContext context{league.store(), names};
        context.locale = QLocale::c();
        if (year > 0) {
            // Kept in the fixture because the context only points to it, and tests use it after
            // the build. Year 0 leaves it untouched.
            model = ReadSeason(league.store(), year);
            context.season = &*model;
        }
        context.player = playerNumber(player);
        context.opponent = playerNumber(opponent);
        return view->buildForPick(context);
    }

    int playerNumber(const QString &name) const
    {
        // The index is the player's number. An empty or unknown name gives 0, and the check for
        // empty keeps it from matching a nameless entry.
        for (std::size_t nr = 0; nr < names.size(); ++nr) {
            if (!name.isEmpty() && names[nr] == name)
                return static_cast<int>(nr);
        }
        return 0;
    }

    static const Grid &grid(const View &view, const char *name)
    {
        for (const Grid &g : view.grids) {
            if (g.name == QLatin1String(name))
                return g;
        }
        ADD_FAILURE() << "no grid " << name;
        // Static, so the returned reference stays valid and the test can go on after the failure.
        static const Grid none;
        return none;
    }

    // Every data row's texts, joined by "|".
    static QStringList rows(const Grid &grid)
    {
        QStringList lines;
        for (int r = grid.fixedRows; r < grid.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < grid.columnCount(); ++c)
                cells << grid.text(c, r);
            lines << cells.join(QLatin1Char('|'));
        }
        return lines;
    }

    PlayerNames names;
    std::optional<SeasonModel> model;
};

} // namespace orbisk::test

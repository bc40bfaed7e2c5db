#pragma once

#include "Progress.h"

#include <QString>
#include <QStringList>

namespace orbisk {

class TDatenmodul1;

struct DemoOptions {
    int seasons = 6;
    int players = 30;
    int firstYear = 2019;
    quint32 seed = 2004;
    // The newest season stops at this match day (a season in progress); 34 completes it.
    int newestSeasonMatchday = 14;
};

struct DemoLeague {
    QStringList members;       // display names of every member who played
    std::vector<int> years;    // the seasons created
    std::vector<int> finished; // the seasons played to match day 34
};

// Fills an empty league database (fixed tables included) with fictional seasons: members with
// German names join and leave, points mostly 20 to 130 a day, now and then 0 or negative.
// Deterministic for a seed. Everything is written in one transaction.
DemoLeague CreateDemoLeague(TDatenmodul1 &store, const DemoOptions &options,
                            Progress *progress = nullptr);

// A season workbook as the league's spreadsheet would export it (CSV, semicolons, UTF-8; sheet
// "Tagespunkte" layout: a heading row, then name and points per player). The season's stored
// points come first; match days after its last stored one up to `matchdays` get new points.
// Lets a demo user try the import: the newest season, played further.
QString DemoWorkbookCsv(TDatenmodul1 &store, int year, int matchdays, quint32 seed);

} // namespace orbisk

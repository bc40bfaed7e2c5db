#pragma once

#include "Progress.h"
#include "league/HonoursSettings.h"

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

// The two contenders for the Weltherrschaft title among the demo's members.
inline const QString kDemoFirstContender = QStringLiteral("Jorvo Morek");
inline const QString kDemoSecondContender = QStringLiteral("Brenn Tanil");

struct DemoLeague {
    QStringList members;                                 // display names of every member who played
    std::vector<int> years;                              // the seasons created
    std::vector<int> finished;                           // the seasons played to match day 34
    std::vector<std::pair<int, QString>> weltherrschaft; // (year, holder) as stored
};

// Fills an empty league database (fixed tables included) with fictional seasons: members with
// German names join and leave, points mostly 20 to 130 a day, now and then 0 or negative; the
// finished seasons get Weltherrschaft holders. Deterministic for a seed. Everything is written
// in one transaction.
DemoLeague CreateDemoLeague(TDatenmodul1 &store, const DemoOptions &options,
                            Progress *progress = nullptr);

// The demo's honours settings: trophy makers taken from its members and a web address.
HonoursSettings DemoHonoursSettings(const DemoLeague &league);

// A season workbook as the league's spreadsheet would export it (CSV, semicolons, UTF-8; sheet
// "Tagespunkte" layout: a heading row, then name and points per player). The season's stored
// points come first; match days after its last stored one up to `matchdays` get new points.
// Lets a demo user try the import: the newest season, played further.
QString DemoWorkbookCsv(TDatenmodul1 &store, int year, int matchdays, quint32 seed);

} // namespace orbisk

#pragma once

#include "Progress.h"
#include "demo/DemoLeague.h"

#include <QString>

namespace orbisk {

// Makes `leagueDir` a demo league: the database at `database` (a new file), every season
// calculated, the settings, the honours' people, placeholder pictures, and the newest season
// six match days further as a workbook in the import folder. Never writes over a league: an
// existing non-empty database is an error; a failure leaves no database behind.
DemoLeague WriteDemoLeagueFolder(const QString &leagueDir, const QString &database,
                                 const DemoOptions &options, Progress *progress = nullptr);

} // namespace orbisk

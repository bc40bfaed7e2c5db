#pragma once

#include "grid/Grid.h"
#include "store/Datenmodul.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <vector>

namespace orbisk::cli {

// What `show` hands a view's builder.
struct ShowRequest {
    TDatenmodul1 &store;
    int seasonYear = 0; // the season of a season view (--season, default the lowest year)
    QString player;     // --player, for the views about one player
    QLocale locale;     // the user's locale: decimal separator of averages
    QString leagueDir;  // the league folder, where the pictures a view names are looked up
};

// The view exactly as the window shows it right after its menu pick, no player selected.
using ShowBuilder = std::function<View(const ShowRequest &)>;

enum class ShowScope {
    Season,  // needs a season; --player selects that player's row
    AllTime, // across all seasons; --player selects that player's row
    Player,  // about the player named by --player
};

struct ShowViewInfo {
    QString name;
    ShowScope scope;
    ShowBuilder build;
};

// Views register themselves from their own file:
//   static ShowViewRegistration reg("gesamtpunkte", ShowScope::AllTime, buildGesamtpunkte);
struct ShowViewRegistration {
    ShowViewRegistration(const char *name, ShowScope scope, ShowBuilder build);
};
void registerShowView(const QString &name, ShowScope scope, ShowBuilder build);

// Every registered view, by name.
const std::vector<ShowViewInfo> &showViews();

} // namespace orbisk::cli

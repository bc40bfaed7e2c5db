#pragma once

#include "Progress.h"
#include "alltime/AllTimeViews.h"
#include "grid/Grid.h"
#include "history/HistoryData.h"
#include "store/LeagueReader.h"

namespace orbisk {

// The player page (view "spieler") of player `spielerNr`, as the page shows it after a pick in
// the Spieler menu:
// - grid "Pn_Spieler_saisons": one row per season table in ascending order, no header row, the
//   six texts of a season line: "Saison 2004/05:", points, "(von  <winner's points>)",
//   "Platz:", place, "(von <field size>)"; " --- ", "     ---", "Platz:", " --- ", "     ---"
//   in a season without points;
// - labels: lb_spielername, lbPlatz, lbPlatzvon, lbPunktzahl, the eight counters, the seven
//   "…Von" labels, img_platz.Hint and img_platz.Picture (the arrow's file name);
// - pictures: bild_spieler (bilder/spieler/<name>.jpg, else bilder/spieler/orbisk.jpg) and
//   img_platz (bilder/misc/<arrow>), each as found below `leagueDir` whatever the case of its
//   parts, empty when missing. A name that is no plain file name gets the fallback photo.
// The arrow compares the player's all-time place after the newest season with the place after
// the year before; without that season's column or a place there he is "neuer Spieler".
// Reads only; the player must exist (Error Input otherwise). A season with rows but without
// its StatistikPunkte column, or one where the player scored without a Siege_Letzter table,
// is not calculated yet: Error Database naming the season. Advances `progress` by
// kPlayerPageStepsPerSeason a season; the caller starts and finishes the phase.
inline constexpr int kPlayerPageStepsPerSeason = 50;
View BuildPlayerPageView(const LeagueReader &league, int spielerNr, const QString &leagueDir,
                         const LeagueRecords &records, Progress *progress = nullptr);
// The page as the Spieler menu shows it: the league's records of all time read first, for the
// "(Rekord: …)" beside the player's own scores, and after the season lines the grid of his
// lifetime figures from the season tables, Grid_Spieler_Historie. Advances `progress` by
// PlayerPageSteps(league). A player number of 0 or less is an Error (Input): no player is chosen.
// `history`, when given, is the league's history already read.
View BuildPlayerPage(const LeagueReader &league, int spielerNr, const QString &leagueDir,
                     Progress *progress = nullptr, const HistoryData *history = nullptr);
int PlayerPageSteps(const LeagueReader &league);

// The player page's career counters: the caption beside each (UTF-8), the object name of the
// label holding its value, and of the label beside the value (null for none).
struct PlayerCounter {
    const char *caption;
    const char *value;
    const char *companion;
};
inline constexpr PlayerCounter kPlayerCounters[] = {
    {"Tagessieger:", "lbTagessiege", "lbTagessiegeVon"},
    {"Tagesletzter:", "lbTagesletzter", "lbTagesletzterVon"},
    {"Beste Tagespunkte:", "lbSpielerBestwert", "lbSpielerBestwertVon"},
    {"Schlechteste Tagespunkte:", "lbSpielerbadwert", "lbSpielerbadwertVon"},
    {"Tabellenführer:", "lbTabellenfuehrer", "lbTabellenfuehrerVon"},
    {"Tabellenletzter:", "lbTabellenletzter", "lbTabellenletzterVon"},
    {"zahlender Platz:", "lbzahlenderPlatz", "lbzahlenderPlatzVon"},
    {"Schnapszahlen:", "lbSchnapszahl", nullptr},
};

} // namespace orbisk

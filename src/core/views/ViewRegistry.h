#pragma once

#include "Progress.h"
#include "grid/Grid.h"
#include "grid/NamedRows.h"
#include "history/HistoryData.h"
#include "print/PagePlan.h"
#include "season/SeasonViews.h"
#include "store/LeagueReader.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orbisk {

struct SeasonModel;

// What a view is about, and so what it needs to be built.
enum class ViewScope {
    Season,    // one season: needs its loaded model
    AllTime,   // every season
    Player,    // one player
    FixedPage, // a page of the league's honours or rules
};

// How the desktop program lays a view out: one page class per kind.
enum class ViewLayout {
    SeasonGrid,    // one season grid, perhaps covered by its chart
    DayWinners,    // the season's day winners and losers with their counts
    SeasonRecords, // the season's best and worst scores
    AllTimeGrid,   // one all-time grid, perhaps covered by its chart
    BestValues,    // the four grids of the all-time best and worst scores
    Standings,     // every season total ranked, the selected player's list beside it
    GapGrids,      // the all-time ranking split into grids side by side
    PlayerPage,
    Gallery,
    Weltherrschaft,
    Trophy,
    Rulebook,
    History,        // grids and charts of the league's history, with a box per player compared
    SeasonCourse,   // a season's places day by day: chart, match-day slider and standings
    MatchdayReport, // one match day's report as a sheet, with a choice of the day
};

// The bottom bar's buttons a view shows after its pick; the rest are hidden.
enum ViewButton : unsigned {
    NoButtons = 0,
    GrafikButton = 1u << 0,  // Bt_Grafik: the view has a chart
    AbstandButton = 1u << 1, // bt_Abstand, while the chart is shown
    DruckenButton = 1u << 2, // bt_Drucken: the view prints
    SaisonLabel = 1u << 3,   // lbSaison: the view belongs to the selected season
};

// One menu entry that leads to a view. `argument` tells the page which part to show (the
// rulebook's paragraph); 0 when the view has one entry.
struct ViewMenuEntry {
    QString name;     // the action's object name, e.g. "Menu_Punkte"
    QString caption;  // e.g. "Punkte"; "&" marks the accelerator
    QString shortcut; // e.g. "Ctrl+3"; empty for none
    int argument = 0;
    bool separatorBefore = false;
};

// A heading above some of a view's grids.
struct GridHeading {
    QString label;     // the object name of the page's heading label; empty where the page has none
    QString text;      // "\n" breaks the label's line
    int firstGrid = 0; // the grids it stands above, by their place in `grids`
    int lastGrid = 0;
};

// What a builder gets: the league to read, never to write.
struct ViewContext {
    // Absent for a season view built from a season in memory alone.
    std::optional<LeagueReader> league;
    const PlayerNames &names;
    const SeasonModel *season = nullptr; // season views: loaded, extremes computed
    int player = 0;   // SpielerNr: the player page's player, or the selected player (0: none)
    int opponent = 0; // SpielerNr: the second player of a view comparing two (0: none)
    int argument = 0; // the menu entry's argument
    QLocale locale = QLocale();
    Progress *progress = nullptr;
    // The height in pixels the view is laid out for (the gap grids' rows); 0 for the height of
    // a printed or written view.
    int pageHeight = 0;
    QString leagueDir = {}; // the league folder: its pictures
    // The league's history when the caller has read it for many views (the web site builds
    // hundreds); without it each view that needs it reads it.
    std::shared_ptr<const HistoryData> history = {};

    // The league; an Error (Database) when the context has none.
    const LeagueReader &reader() const;
    // The history above, or the league's read now.
    std::shared_ptr<const HistoryData> historyData() const;
};

using ViewBuilder = std::function<View(const ViewContext &)>;

// One print job of a view's "Drucken": the grid printed (empty: every grid of the view joined
// into one table), its title and how it is laid out.
struct PrintSpec {
    QString grid;
    QString title;
    Orientation orientation = Orientation::Portrait;
    double scale = 0; // 0: fit to the page
};

// One view of the program: everything the desktop program, `show`, `print` and the web site
// need to know about it besides its content, and the builder of that content.
struct ViewDescriptor {
    QString slug; // the command-line name, e.g. "punkte"
    QString menu; // the object name of the menu holding its entries, e.g. "Statistik1"
    std::vector<ViewMenuEntry> entries;
    bool checkable = false; // its entry carries the tick of the Statistik menus
    QString page;           // the page's object name, e.g. "tsPunkte"
    QString title;          // the caption of lbinfo after the pick; empty clears it
    ViewScope scope = ViewScope::Season;
    ViewLayout layout = ViewLayout::SeasonGrid;
    unsigned buttons = NoButtons;
    // A season view's entries are enabled once the season reaches this match day.
    int firstMatchday = 0;
    // The object names of the grids and charts the view always shows, in the order of its
    // content; the page names its widgets so. Empty for a view whose grids vary in number.
    QStringList grids;
    QStringList charts;
    // The headings above the grids, left to right; the web site also shows those the page has
    // no label for.
    std::vector<GridHeading> headings;
    // One of the eight season tables: which one.
    std::optional<SeasonView> seasonTable;
    // A player view that compares `player` with a second player, `opponent` (--player A
    // --player B).
    bool secondPlayer = false;
    // The web site shows this player view's grids on every player's page instead of a page of
    // its own.
    bool onPlayerPages = false;
    // The descending flag of a click on a season table (points true, ranks false).
    bool clickDescending = true;
    // What "Drucken" prints; empty: every grid under the view's title, portrait, fitted.
    std::vector<PrintSpec> printing;
    // The content freshly built: rows in their built order, no player selected. `view` and
    // `title` come from the descriptor.
    ViewBuilder build;
    // The row order right after the menu pick (the desktop program's sort by name); null for
    // views whose rows stay as built.
    std::function<void(View &)> pickOrder;
    // The progress steps the builder reports for a context, counted by the builder's own module;
    // null for a quick build.
    std::function<int(const ViewContext &)> progressSteps;
    // The content of the view's web page where it shows more than the pick (every match day's
    // report of a season); null for the pick's content.
    ViewBuilder siteBuild;

    bool hasButton(ViewButton button) const { return (buttons & button) != 0; }
    // The content as the desktop program shows it right after the pick (no player selected):
    // built, named and ordered.
    View buildForPick(const ViewContext &context) const;
    // Built and named, in built order (a season change refills a view so).
    View buildContent(const ViewContext &context) const;
    // The content of its web page: siteBuild's, else the pick's; named.
    View buildForSite(const ViewContext &context) const;
};

// Every view, in the order of the menus; each has a builder.
const std::vector<ViewDescriptor> &ViewRegistry();
// The view of a slug; null for none.
const ViewDescriptor *FindView(const QString &slug);
// The first view of this layout (the player page, the gallery …).
const ViewDescriptor &ViewWithLayout(ViewLayout layout);
// The descriptor of a season table.
const ViewDescriptor &SeasonTableView(SeasonView view);
// The season tables in menu order.
std::vector<SeasonView> SeasonTables();
// The slugs, comma-separated, for messages.
QString ViewSlugs();

// A menu caption without its accelerator marks ("&Datei" → "Datei", "&&" → "&").
QString plainCaption(const QString &caption);

} // namespace orbisk

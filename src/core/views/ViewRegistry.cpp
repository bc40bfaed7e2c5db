/*
 * Builds one list of view descriptors on first use and answers the lookups from it. A descriptor
 * pairs fixed data (slug, menu entries, grids, buttons, printing) with lambdas that make the
 * content from a ViewContext when called, so registering a view reads no league. The add functions
 * append in a set order, and lookups return the first match, so that order counts. Season builds
 * need the context's season; all-time builds load through its reader; history builds take its
 * history or load one. The buildContent() family then stamps slug and title on the result.
 */
#include "views/ViewRegistry.h"

#include "Error.h"
#include "alltime/AllTimeViews.h"
#include "extras/HonoursViews.h"
#include "grid/GridSort.h"
#include "history/DuelViews.h"
#include "history/SeasonCourseView.h"
#include "history/SeriesView.h"
#include "league/HonoursSettings.h"
#include "player/PlayerPageView.h"
#include "report/MatchdayReport.h"
#include "report/ReportView.h"
#include "rules/SeasonModel.h"
#include "season/DayWinnersView.h"
#include "season/SeasonRecordsView.h"
#include "season/SeasonViews.h"

#include <QStringList>

namespace orbisk {

namespace {

// Stops a season view with a readable error when no season is loaded, before its build touches the
// model. The reference points at the model the context holds, so use it while the context lives.
const SeasonModel &seasonOf(const ViewContext &context)
{
    if (!context.season)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
    return *context.season;
}

// What earlier match days tell the season's reports, from the caller's history or read now
// (the seasons up to this one).
ReportBackground backgroundOf(const ViewContext &context, const SeasonModel &model)
{
    return context.history ? ReportBackgroundOf(*context.history, context.names, model.year)
                           : ReadReportBackground(context.reader(), context.names, model.year);
}

ViewMenuEntry entry(const char *name, const char *caption, const char *shortcut = "",
                    bool separatorBefore = false)
{
    // Captions hold umlauts and so go through fromUtf8; fromLatin1 would turn the "ü" of
    // "Rückrunde" into two characters. Names and shortcuts are plain ASCII.
    return {QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(shortcut), 0,
            separatorBefore};
}

// The menu pick's row order: by name, A to Z.
void sortByName(View &content)
{
    for (Grid &grid : content.grids)
        SortGridRows(grid, grid.nameColumn, true);
}

// A view with its menu entries, page and caption; its content comes from `build`.
ViewDescriptor view(const char *slug, const char *menu, std::vector<ViewMenuEntry> entries,
                    const char *page, const char *title, ViewScope scope, ViewLayout layout,
                    unsigned buttons)
{
    ViewDescriptor d;
    d.slug = QString::fromLatin1(slug);
    d.menu = QString::fromLatin1(menu);
    d.entries = std::move(entries);
    // Read from d.menu, so it must follow that assignment: "Statistik1" and "Statistik2" give
    // true, "Saison1" and "Sieger2" false.
    d.checkable = d.menu.startsWith(QLatin1String("Statistik"));
    d.page = QString::fromLatin1(page);
    d.title = QString::fromUtf8(title);
    d.scope = scope;
    d.layout = layout;
    d.buttons = buttons;
    // Grids, charts, printing and build are still unset; the caller adds what it needs, and
    // makeRegistry() rejects a view left without a build.
    return d;
}

// What a season table is, beside its menu entry: its grid and chart, and how its rows move.
struct SeasonTable {
    SeasonView view;
    const char *slug;
    const char *menuEntry;
    const char *caption;
    const char *page;
    const char *title;
    const char *grid;
    const char *chart; // empty for the two daily views
    // True in the array below for the point tables and Abstand, false for the place tables and
    // Durchschnitt.
    bool clickDescending;
    bool sortedByName; // the menu pick sorts by name (all but Grid_Durchschnitt)
};

// Every season view prints: each grid under its caption, portrait, fitted.
ViewDescriptor seasonTableView(const SeasonTable &table, int shortcut)
{
    ViewDescriptor d =
        view(table.slug, "Statistik1", {entry(table.menuEntry, table.caption)}, table.page,
             table.title, ViewScope::Season, ViewLayout::SeasonGrid, SaisonLabel | DruckenButton);
    d.entries.front().shortcut = QStringLiteral("Ctrl+%1").arg(shortcut);
    d.seasonTable = table.view;
    d.grids = {QString::fromLatin1(table.grid)};
    // Tests the first character: a table without a chart must give "", not a null pointer. The
    // chart's name and its button are set together, so the button does not appear without a chart.
    if (*table.chart) {
        d.charts = {QString::fromLatin1(table.chart)};
        d.buttons |= GrafikButton;
    }
    if (table.view == SeasonView::Abstand)
        d.buttons |= AbstandButton;
    if (table.view == SeasonView::Ruckrunde || table.view == SeasonView::RuckrundePlatz)
        d.firstMatchday = kFirstSecondHalfMatchday;
    d.clickDescending = table.clickDescending;
    // The lambda outlives this function, because the registry keeps it, so it takes copies; a
    // reference to d would dangle once d is returned.
    const SeasonView kind = table.view;
    const QString grid = d.grids.front();
    const QString chart = d.charts.isEmpty() ? QString() : d.charts.front();
    d.build = [kind, grid, chart](const ViewContext &context) {
        return BuildSeasonView(kind, grid, chart, seasonOf(context), context.names, context.locale);
    };
    // Goes into pickOrder and not into build, so buildContent() still gives the grid in its built
    // order while buildForPick() sorts it.
    if (table.sortedByName)
        d.pickOrder = sortByName;
    return d;
}

// Appends the eight season tables, then tagessieger, zahlenwerte and the match-day report.
// SeasonTables() returns its values in the order of the array here.
void addSeasonViews(std::vector<ViewDescriptor> &views)
{
    static const SeasonTable tables[] = {
        {SeasonView::Tagespunkte, "tagespunkte", "Menu_Tagespunkte", "Tagespunkte", "tsTagespunkte",
         "Tagespunkte", "Grid_Tagespunkte", "", true, true},
        {SeasonView::TagesPktPlatz, "tagespunkte-platzierung", "Menu_Tagespkt_Platz",
         "Tagespunkte Platzierung", "tsTagesPkt_Platz", "Tagespunkte Platzierung",
         "Grid_TagesPkt_Platz", "", false, true},
        {SeasonView::Punkte, "punkte", "Menu_Punkte", "Punkte", "tsPunkte", "Punkte", "Grid_Punkte",
         "Chart_Punkte", true, true},
        {SeasonView::PunktePlatz, "punkte-platzierung", "Menu_Punkte_Platz", "Punkte Platzierung",
         "tsPunkte_Platz", "Punkte Platzierung", "Grid_Punkte_Platz", "Chart_Punkte_Platz", false,
         true},
        {SeasonView::Durchschnitt, "durchschnitt", "Menu_Durchschnitt", "Durchschnitt",
         "tsDurchschnitt", "Durchschnitt", "Grid_Durchschnitt", "Chart_Durchschnitt", false, false},
        {SeasonView::Abstand, "abstand", "Menu_Abstand", "Abstand", "tsAbstand", "Abstand",
         "Grid_Abstand", "Chart_Abstand", true, true},
        {SeasonView::Ruckrunde, "rueckrunde", "Menu_Ruckrunde", "Rückrunde", "tsRueckrunde",
         "Punkte Rückrunde", "Grid_Ruckrunde", "Chart_Rueckrunde", true, true},
        {SeasonView::RuckrundePlatz, "rueckrunde-platz", "Menu_Ruckrunde_Platz", "Rückrunde Platz",
         "tsRueckrunde_Platz", "Platz Rückrunde", "Grid_Ruckrunde_Platz", "Chart_Rueckrunde_Platz",
         false, true},
    };
    // Shortcuts follow the array: Tagespunkte gets Ctrl+1 and RuckrundePlatz Ctrl+8. Ctrl+9 and
    // Ctrl+0 are taken by the two views below, so a ninth table would clash, and moving a row
    // moves its key.
    int shortcut = 1;
    for (const SeasonTable &table : tables)
        views.push_back(seasonTableView(table, shortcut++));

    ViewDescriptor winners = view("tagessieger", "Statistik1",
                                  {entry("Menu_Tagessieger", "Tagessieger / letzter", "Ctrl+9")},
                                  "tsTages_SL", "Tagessieger / Tagesletzter", ViewScope::Season,
                                  ViewLayout::DayWinners, SaisonLabel | DruckenButton);
    winners.grids = DayWinnersGrids();
    // The two numbers are the first and last grid a heading stands over, so "Tagessieger" covers
    // grids 0 and 1 and "Tagesletzter" 2 and 3.
    winners.headings = {{QStringLiteral("lbTagessieger"), QStringLiteral("Tagessieger"), 0, 1},
                        {QStringLiteral("lbTagesletzter"), QStringLiteral("Tagesletzter"), 2, 3}};
    winners.build = [](const ViewContext &context) {
        return BuildDayWinnersView(context.reader(), seasonOf(context), context.names,
                                   context.progress);
    };
    winners.progressSteps = [](const ViewContext &context) {
        return DayWinnersViewSteps(seasonOf(context));
    };
    views.push_back(std::move(winners));

    ViewDescriptor records =
        view("zahlenwerte", "Statistik1", {entry("Menu_Zahlenwerte", "Zahlenwerte", "Ctrl+0")},
             "tsZahlenwerte", "Zahlenwerte", ViewScope::Season, ViewLayout::SeasonRecords,
             SaisonLabel | DruckenButton);
    records.grids = SeasonRecordsGrids();
    records.headings = {{QStringLiteral("lbBestmarke"), QStringLiteral("Bestmarke"), 0, 0},
                        {QStringLiteral("lbNegativmarke"), QStringLiteral("Negativmarke"), 1, 1},
                        {QString(), QStringLiteral("Persönliche Bestmarke"), 2, 2},
                        {QString(), QStringLiteral("Persönliche Negativmarke"), 3, 3}};
    records.build = [](const ViewContext &context) {
        return BuildSeasonRecordsView(seasonOf(context), context.names, context.progress);
    };
    records.progressSteps = [](const ViewContext &context) {
        return SeasonRecordsViewSteps(seasonOf(context));
    };
    views.push_back(std::move(records));

    // In the Saison menu: the report of a match day (the argument; 0 for the newest).
    ViewDescriptor report =
        view("spieltagsbericht", "Saison1",
             {entry("Menu_Spieltagsbericht", "Spieltags&bericht", "Ctrl+B")}, "tsSpieltagsbericht",
             "Spieltagsbericht", ViewScope::Season, ViewLayout::MatchdayReport, SaisonLabel);
    report.grids = {QStringLiteral("Grid_Bericht")};
    report.build = [](const ViewContext &context) {
        const SeasonModel &model = seasonOf(context);
        // Zero and below become "no day", which leaves the choice to ReportMatchday(); 12 asks for
        // match day 12.
        const std::optional<int> day =
            context.argument > 0 ? std::optional<int>(context.argument) : std::nullopt;
        const int reported = ReportMatchday(model, day); // a wrong day fails before any read
        return ReportView(
            BuildMatchdayReport(model, context.names, backgroundOf(context, model), reported));
    };
    // The site gets the reports of the season in one content instead of a single day's, and
    // context.argument plays no part.
    report.siteBuild = [](const ViewContext &context) {
        const SeasonModel &model = seasonOf(context);
        return ReportsView(BuildSeasonReports(model, context.names, backgroundOf(context, model)));
    };
    views.push_back(std::move(report));
}

// The second "Statistik" menu: every season. Each pick loads what its view shows.
using AllTimeBuild = std::function<View(const AllTimeData &, const ViewContext &)>;

// Builds a view that loads what `reads` asks for on each call, then hands the data to `build`. The
// same `reads` goes to the progress count, so both describe the same load. A build must therefore
// use no part of AllTimeData that its `reads` leaves out.
ViewDescriptor allTimeView(const char *slug, const ViewMenuEntry &menuEntry, const char *page,
                           const char *title, ViewLayout layout, AllTimeReads reads,
                           AllTimeBuild build, std::vector<PrintSpec> printing,
                           unsigned extraButtons = NoButtons)
{
    ViewDescriptor d = view(slug, "Statistik2", {menuEntry}, page, title, ViewScope::AllTime,
                            layout, DruckenButton | extraButtons);
    d.printing = std::move(printing);
    // `build` is moved into the lambda, so the parameter must not be used after this line.
    d.build = [reads, build = std::move(build)](const ViewContext &context) {
        return build(LoadAllTimeData(context.reader(), reads, context.progress), context);
    };
    d.progressSteps = [reads](const ViewContext &context) {
        return AllTimeLoadSteps(context.reader(), reads);
    };
    return d;
}

// An empty `grid` makes PrintJobsFor() join the view's grids into one; a scale of 0 means fitted
// to the page, 0.6 a fixed size.
PrintSpec printed(const QString &grid, const char *title, double scale = 0,
                  Orientation orientation = Orientation::Portrait)
{
    return {grid, QString::fromUtf8(title), orientation, scale};
}

// A ranking of one Siege_Letzter column.
ViewDescriptor rankingView(AllTimeRanking ranking, const char *slug, const ViewMenuEntry &menuEntry,
                           const char *page, const char *title, const char *printTitle)
{
    // The grid name is taken from the ranking's traits, so the print job and d.grids name the same
    // grid. If the built content lacked it, printing would throw in gridNamed().
    const QString grid = allTimeRankingTraits(ranking).grid;
    ViewDescriptor d =
        allTimeView(slug, menuEntry, page, title, ViewLayout::AllTimeGrid, kRankingReads,
                    [ranking](const AllTimeData &data, const ViewContext &) {
                        return BuildRankingView(ranking, data);
                    },
                    {printed(grid, printTitle)});
    d.grids = {grid};
    return d;
}

void addAllTimeViews(std::vector<ViewDescriptor> &views)
{
    const QString points = QStringLiteral("Grid_Statistik_GPunkte");
    // ColourKey() recognises this view by its slug, so changing "gesamtpunkte" here alone would
    // silently drop the colour legend.
    ViewDescriptor gesamtpunkte = allTimeView(
        "gesamtpunkte", entry("Menu_Gesamtpunkte", "Gesamtpunkte"), "tsStatistikGesamtpunkte",
        "Gesamtpunkte", ViewLayout::AllTimeGrid, kGesamtpunkteReads,
        [](const AllTimeData &data, const ViewContext &) { return BuildGesamtpunkteView(data); },
        {printed(points, "Gesamtpunkte", 0, Orientation::Landscape)}, GrafikButton);
    gesamtpunkte.grids = {points};
    gesamtpunkte.charts = {QStringLiteral("Chart_GPunkte")};
    views.push_back(std::move(gesamtpunkte));
    // The gap grids printed as one table.
    views.push_back(allTimeView("gesamtabstand", entry("Menu_Gesamtabstand", "Abstand"),
                                "tsStAbstand", "Abstand", ViewLayout::GapGrids, kGesamtabstandReads,
                                [](const AllTimeData &data, const ViewContext &context) {
                                    // The page height sets how many rows go into a grid, so the
                                    // number of grids can vary. The descriptor lists no grid
                                    // names, and its print job uses the empty name to join
                                    // whatever was built.
                                    return BuildGesamtabstandView(
                                        data, GapRowsPerGrid(context.pageHeight));
                                },
                                {printed(QString(), "Abstand")}));
    // For the rankings the last title is the printed one and may differ from the page's:
    // "Tagesletzte" on screen prints as "Tagesletzter". The `true` puts a separator before this
    // entry.
    views.push_back(rankingView(AllTimeRanking::Tagessiege, "tagessiege",
                                entry("Menu_Tagessiege", "Tagessiege", "", true),
                                "tsStatistikTagessiege", "Tagessiege", "Tagessiege"));
    views.push_back(rankingView(AllTimeRanking::Tagesletzte, "tagesletzte",
                                entry("Menu_Tagesletzte", "Tagesletzte"), "tsStatistikTagesletzte",
                                "Tagesletzte", "Tagesletzter"));
    views.push_back(rankingView(AllTimeRanking::Tabellenfuehrer, "tabellenfuehrer",
                                entry("Menu_Fuehrender", "Tabellenführer"), "tsStatistikFuehrender",
                                "Orbisk Tabellenführer", "Orbisk Führender"));
    views.push_back(rankingView(AllTimeRanking::Tabellenletzter, "tabellenletzter",
                                entry("Menu_Letzter", "Tabellenletzter"), "tsStatistikLetzter",
                                "Orbisk Tabellenletzter", "Orbisk Letzter"));
    views.push_back(rankingView(AllTimeRanking::Zahlemann, "zahlemann",
                                entry("Menu_Zahlemann", "Zahlemann"), "tsStatistikZahlemann",
                                "Orbisk Zahlemann", "Zahlemann"));
    // Printing runs in the order 2, 3, 0, 1, so the personal grids come before the league's; the
    // headings below use the grids' own order, with one heading over both personal grids.
    const QStringList &marks = BestwerteGrids();
    ViewDescriptor bestwerte = allTimeView(
        "bestwerte", entry("Menu_PersBestwerte", "Zahlenwerte", "", true),
        "tsStatistikPersBestwerte", "Zahlenwerte", ViewLayout::BestValues, kBestwerteReads,
        [](const AllTimeData &data, const ViewContext &) { return BuildBestwerteView(data); },
        {printed(marks[2], "Persönliche Bestwerte"), printed(marks[3], "Persönliche Negativewerte"),
         printed(marks[0], "Orbisk Bestwerte"), printed(marks[1], "Orbisk Negativewerte")});
    bestwerte.grids = marks;
    bestwerte.headings = {
        {QStringLiteral("lbBestmarke"), QStringLiteral("Bestmarke\nTOP 25"), 0, 0},
        {QStringLiteral("lbNegativmarke"), QStringLiteral("Negativmarke\nTOP 25"), 1, 1},
        {QStringLiteral("lbPersoenlich"), QStringLiteral("Persönische Werte"), 2, 3}};
    views.push_back(std::move(bestwerte));
    views.push_back(rankingView(AllTimeRanking::Schnapszahlen, "schnapszahlen",
                                entry("Menu_Schnapszahl", "Schnapszahlen"), "tsSchnapszahl",
                                "Schnapsnasen", "Schnapszahl"));
    // The season totals are many rows of four narrow columns: always 0.6, never fitted.
    ViewDescriptor endstaende =
        allTimeView("endstaende", entry("Menu_Endstaende", "Endstände"), "tsStatistikEndstaende",
                    "Endstände", ViewLayout::Standings, kEndstaendeReads,
                    [](const AllTimeData &data, const ViewContext &context) {
                        return BuildEndstaendeView(data, context.player);
                    },
                    {printed(EndstaendeGrids()[0], "Endstände", 0.6)});
    endstaende.grids = EndstaendeGrids();
    views.push_back(std::move(endstaende));
}

// The league's history: runs, head-to-head records and a season's course day by day.
void addHistoryViews(std::vector<ViewDescriptor> &views)
{
    ViewDescriptor course = view("saisonverlauf", "Statistik1",
                                 {entry("Menu_Saisonverlauf", "Saisonverlauf", "", true)},
                                 "tsSaisonverlauf", "Saisonverlauf", ViewScope::Season,
                                 ViewLayout::SeasonCourse, SaisonLabel | DruckenButton);
    course.grids = {QStringLiteral("Grid_Saisonverlauf")};
    course.charts = {QStringLiteral("Chart_Saisonverlauf")};
    // A column per match day: the page's long side.
    course.printing = {{course.grids.front(), course.title, Orientation::Landscape, 0}};
    course.build = [](const ViewContext &context) {
        return BuildSeasonCourseView(seasonOf(context), context.names);
    };
    views.push_back(std::move(course));

    // Shared by the three all-time history views. It goes through reader(), so it needs an open
    // league even when the context already holds a history.
    const auto historySteps = [](const ViewContext &context) {
        return HistoryLoadSteps(context.reader());
    };
    ViewDescriptor series =
        view("serien", "Statistik2", {entry("Menu_Serien", "Serien", "", true)}, "tsSerien",
             "Serien", ViewScope::AllTime, ViewLayout::History, DruckenButton);
    series.grids = SeriesGrids();
    // Each run kind adds one print job and one heading. `at` is the heading count before the push,
    // so the first kind gets 0, the second 1. The headings match their grids as long as
    // SeriesGrids() lists them in the order of RunKinds().
    for (const RunKindTraits &kind : RunKinds()) {
        series.printing.push_back(
            {QString::fromLatin1(kind.grid),
             QStringLiteral("Serien: %1").arg(QString::fromUtf8(kind.caption))});
        const int at = static_cast<int>(series.headings.size());
        series.headings.push_back({QString(), QString::fromUtf8(kind.caption), at, at});
    }
    series.build = [](const ViewContext &context) {
        // historyData() may return a freshly loaded history owned by this temporary alone. It
        // lives until the build call ends, so the View must hold its own copies and no references
        // into it.
        return BuildSeriesView(*context.historyData(), context.names);
    };
    series.progressSteps = historySteps;
    views.push_back(std::move(series));

    ViewDescriptor balance =
        view("bilanz", "Statistik2", {entry("Menu_Bilanz", "Bilanz")}, "tsBilanz", "Bilanz",
             ViewScope::Player, ViewLayout::History, DruckenButton);
    balance.grids = {QStringLiteral("Grid_Bilanz")};
    balance.onPlayerPages = true;
    balance.build = [](const ViewContext &context) {
        return BuildBalanceView(*context.historyData(), context.names, context.player,
                                context.locale);
    };
    balance.progressSteps = historySteps;
    views.push_back(std::move(balance));

    ViewDescriptor duel = view("duell", "Statistik2", {entry("Menu_Duell", "Duell")}, "tsDuell",
                               "Duell", ViewScope::Player, ViewLayout::History, DruckenButton);
    duel.grids = {QStringLiteral("Grid_Duell"), QStringLiteral("Grid_Duell_Rekord")};
    duel.charts = {QStringLiteral("Chart_Duell")};
    // Goes with context.opponent in the build below: this is the one view registered with two
    // players.
    duel.secondPlayer = true;
    duel.build = [](const ViewContext &context) {
        return BuildDuelView(*context.historyData(), context.names, context.player,
                             context.opponent);
    };
    duel.progressSteps = historySteps;
    views.push_back(std::move(duel));
}

void addPlayerAndHonours(std::vector<ViewDescriptor> &views)
{
    // One player's page, reached through the Spieler menu's entries.
    ViewDescriptor player = view("spieler", "Spieler1", {}, "tsSpieler", "", ViewScope::Player,
                                 ViewLayout::PlayerPage, NoButtons);
    // history.get() passes null when the context has no history, unlike the builds that call
    // historyData() and load one. The context keeps ownership; the pointer is lent for the call.
    player.build = [](const ViewContext &context) {
        return BuildPlayerPage(context.reader(), context.player, context.leagueDir,
                               context.progress, context.history.get());
    };
    player.progressSteps = [](const ViewContext &context) {
        return PlayerPageSteps(context.reader());
    };
    views.push_back(std::move(player));

    // The honours and the rulebook: their desktop pages fill themselves from the same content.
    ViewDescriptor gallery =
        view("ahnengallerie", "Sieger2", {entry("Sieger1", "&Ahnengallerie")}, "tsSieger", "Sieger",
             ViewScope::FixedPage, ViewLayout::Gallery, NoButtons);
    gallery.build = [](const ViewContext &context) {
        return WinnersGalleryView(BuildWinnersGallery(context.reader(), context.leagueDir));
    };
    views.push_back(std::move(gallery));

    ViewDescriptor weltherrschaft =
        view("weltherrschaft", "Sieger2", {entry("Weltherrschaft1", "&Weltherrschaft")},
             "tsWeltherrschaft", "Weltherrschaft", ViewScope::FixedPage, ViewLayout::Weltherrschaft,
             NoButtons);
    // The settings are read inside the lambda, on each build. Read out here they would be fixed
    // for the life of the registry, whichever league is opened later.
    weltherrschaft.build = [](const ViewContext &context) {
        return WeltherrschaftView(BuildWeltherrschaftContent(
            context.reader(), context.leagueDir, readHonoursSettings(context.leagueDir)));
    };
    views.push_back(std::move(weltherrschaft));

    ViewDescriptor trophy = view("pokal", "Pokal1", {entry("Pokal2", "&Pokal")}, "tsPokal", "",
                                 ViewScope::FixedPage, ViewLayout::Trophy, NoButtons);
    // Works from the league's folder and does not call reader(), so a context without a league
    // raises no error at this point.
    trophy.build = [](const ViewContext &context) {
        return TrophyView(
            BuildTrophyContent(context.leagueDir, readHonoursSettings(context.leagueDir)));
    };
    views.push_back(std::move(trophy));

    std::vector<ViewMenuEntry> paragraphs;
    const char *names[] = {"MSTGB1", "MSTGB2", "MSTGB3",   "MSTGB4",  "MSTGB5",
                           "MSTGB6", "MSTGB7", "N8MSTGB1", "N8MSTGB2"};
    // The bound 9 must equal the number of names. Arguments count from 1 because 0 stands for the
    // whole rulebook: i = 7 turns "N8MSTGB1" into "§ 8 MSTGB" with argument 8.
    for (int i = 0; i < 9; ++i) {
        ViewMenuEntry e = entry(names[i], "");
        e.caption = QStringLiteral("§ %1 MSTGB").arg(i + 1);
        e.argument = i + 1;
        paragraphs.push_back(e);
    }
    ViewDescriptor rulebook =
        view("mstgb", "MSTGB", std::move(paragraphs), "tsMSTGB", "Der Bibeltext der Orbisk",
             ViewScope::FixedPage, ViewLayout::Rulebook, NoButtons);
    // Without a menu entry's argument (show, the web site): the whole rulebook.
    rulebook.build = [](const ViewContext &context) { return RulebookView(context.argument); };
    views.push_back(std::move(rulebook));
}

// The order of these calls is the order that lookups and SeasonTables() see, so a view moved
// forward can become the first match for its layout.
std::vector<ViewDescriptor> makeRegistry()
{
    std::vector<ViewDescriptor> views;
    addSeasonViews(views);      // the first "Statistik" menu: the selected season
    addAllTimeViews(views);     // the second: every season
    addHistoryViews(views);     // the league's history in both Statistik menus
    addPlayerAndHonours(views); // the Spieler menu, the honours and the rulebook
    // Checked up front so that a view lacking a build fails at the first access to the registry,
    // naming its slug, not when somebody opens that view.
    for (const ViewDescriptor &d : views) {
        // Every view is built, shown, printed and written by its descriptor alone.
        if (!d.build)
            throw Error::range(QStringLiteral("Die Ansicht %1 hat keinen Aufbau.").arg(d.slug));
    }
    return views;
}

} // namespace

const LeagueReader &ViewContext::reader() const
{
    if (!league)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Liga geöffnet; die Ansichten haben nichts zu "
                                   "zeigen."));
    return *league;
}

// Shares the caller's history if there is one. Otherwise it loads one and does not store it in the
// context, so two calls mean two loads; set `history` first when building several views.
std::shared_ptr<const HistoryData> ViewContext::historyData() const
{
    if (history)
        return history;
    return std::make_shared<const HistoryData>(LoadHistory(reader(), progress));
}

// Slug and title are set after the build and replace whatever it left there. PrintJobsFor() relies
// on this title for views without a PrintSpec.
View ViewDescriptor::buildContent(const ViewContext &context) const
{
    View content = build(context);
    content.view = slug;
    content.title = title;
    return content;
}

// buildContent() plus the order of a menu pick. In this registry pickOrder is set for the season
// tables except Durchschnitt; the rest stay as built.
View ViewDescriptor::buildForPick(const ViewContext &context) const
{
    View content = buildContent(context);
    if (pickOrder)
        pickOrder(content);
    return content;
}

// Falls back to the menu pick's content. With a siteBuild, here the match-day report's, pickOrder
// is not applied, and slug and title are set by hand because buildContent() is bypassed.
View ViewDescriptor::buildForSite(const ViewContext &context) const
{
    if (!siteBuild)
        return buildForPick(context);
    View content = siteBuild(context);
    content.view = slug;
    content.title = title;
    return content;
}

// The static is built on the first call; C++ lets one thread build it while others wait, and if
// makeRegistry() throws, the next call tries again. The vector is const from then on, so the
// pointers and references handed out below stay valid until the program shuts down.
const std::vector<ViewDescriptor> &ViewRegistry()
{
    static const std::vector<ViewDescriptor> views = makeRegistry();
    return views;
}

// Exact match, case included; an unknown slug gives nullptr, which the caller must test.
const ViewDescriptor *FindView(const QString &slug)
{
    for (const ViewDescriptor &view : ViewRegistry()) {
        if (view.slug == slug)
            return &view;
    }
    return nullptr;
}

// Returns the first view of that layout, so it identifies a view clearly where a layout is used
// once. History is shared by serien, bilanz and duell and gives serien; AllTimeGrid gives
// gesamtpunkte.
const ViewDescriptor &ViewWithLayout(ViewLayout layout)
{
    for (const ViewDescriptor &view : ViewRegistry()) {
        if (view.layout == layout)
            return view;
    }
    throw Error::range(QStringLiteral("keine Ansicht der Art %1").arg(static_cast<int>(layout)));
}

// An empty seasonTable never equals a SeasonView, so views that are no season table are passed
// over without a separate test.
const ViewDescriptor &SeasonTableView(SeasonView table)
{
    for (const ViewDescriptor &view : ViewRegistry()) {
        if (view.seasonTable == table)
            return view;
    }
    throw Error::range(QStringLiteral("unbekannte Saisonansicht %1").arg(static_cast<int>(table)));
}

std::vector<SeasonView> SeasonTables()
{
    std::vector<SeasonView> tables;
    for (const ViewDescriptor &view : ViewRegistry()) {
        if (view.seasonTable)
            tables.push_back(*view.seasonTable);
    }
    return tables;
}

QString ViewSlugs()
{
    QStringList slugs;
    for (const ViewDescriptor &view : ViewRegistry())
        slugs << view.slug;
    slugs.sort();
    return slugs.join(QStringLiteral(", "));
}

// Drops the menu mnemonics: "Spieltags&bericht" becomes "Spieltagsbericht". The character after an
// & is copied without a look at it, so "&&" gives a single "&", and an & at the very end stays.
QString plainCaption(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

} // namespace orbisk

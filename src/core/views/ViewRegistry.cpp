#include "views/ViewRegistry.h"

#include "Error.h"
#include "alltime/AllTimeViews.h"
#include "extras/HonoursViews.h"
#include "league/HonoursSettings.h"
#include "player/PlayerPageView.h"
#include "rules/SeasonModel.h"
#include "season/DayWinnersView.h"
#include "season/SeasonRecordsView.h"
#include "season/SeasonViews.h"

#include <QStringList>

namespace orbisk {

namespace {

const SeasonModel &seasonOf(const ViewContext &context)
{
    if (!context.season)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
    return *context.season;
}

ViewMenuEntry entry(const char *name, const char *caption, const char *shortcut = "",
                    bool separatorBefore = false)
{
    return {QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(shortcut), 0,
            separatorBefore};
}

// The eight season-table views: their names, captions and grids come from SeasonViews.
ViewDescriptor seasonTableView(SeasonView view, const char *menuEntry, const char *caption,
                               const char *page, int shortcut)
{
    const SeasonViewTraits &traits = seasonViewTraits(view);
    ViewDescriptor d;
    d.slug = seasonViewName(view);
    d.menu = QStringLiteral("Statistik1");
    d.entries = {entry(menuEntry, caption)};
    d.entries.front().shortcut = QStringLiteral("Ctrl+%1").arg(shortcut);
    d.checkable = true;
    d.page = QString::fromLatin1(page);
    d.title = traits.title;
    d.scope = ViewScope::Season;
    d.layout = ViewLayout::SeasonGrid;
    d.buttons = SaisonLabel;
    if (!traits.chart.isEmpty())
        d.buttons |= GrafikButton;
    if (view == SeasonView::Abstand)
        d.buttons |= AbstandButton;
    if (view == SeasonView::Ruckrunde || view == SeasonView::RuckrundePlatz)
        d.firstMatchday = 18;
    d.build = [view](const ViewContext &context) {
        return BuildSeasonView(view, seasonOf(context), context.names, context.locale);
    };
    d.pickOrder = [view](View &content) { SortForMenuPick(view, content); };
    return d;
}

// A view whose content comes later in the program's growth: its menu entry and page exist.
ViewDescriptor pageView(const char *slug, const char *menu, std::vector<ViewMenuEntry> entries,
                        const char *page, const char *title, ViewScope scope, ViewLayout layout,
                        unsigned buttons)
{
    ViewDescriptor d;
    d.slug = QString::fromLatin1(slug);
    d.menu = QString::fromLatin1(menu);
    d.entries = std::move(entries);
    d.checkable = d.menu.startsWith(QLatin1String("Statistik"));
    d.page = QString::fromLatin1(page);
    d.title = QString::fromUtf8(title);
    d.scope = scope;
    d.layout = layout;
    d.buttons = buttons;
    return d;
}

// The menu entries and pages of the six rankings, in their menu order.
struct RankingEntry {
    const char *name;
    const char *caption;
    const char *page;
};
const RankingEntry &rankingEntry(AllTimeRanking ranking)
{
    static const RankingEntry entries[] = {
        {"Menu_Tagessiege", "Tagessiege", "tsStatistikTagessiege"},
        {"Menu_Tagesletzte", "Tagesletzte", "tsStatistikTagesletzte"},
        {"Menu_Fuehrender", "Tabellenführer", "tsStatistikFuehrender"},
        {"Menu_Letzter", "Tabellenletzter", "tsStatistikLetzter"},
        {"Menu_Zahlemann", "Zahlemann", "tsStatistikZahlemann"},
        {"Menu_Schnapszahl", "Schnapszahlen", "tsSchnapszahl"},
    };
    return entries[static_cast<std::size_t>(ranking)];
}

std::vector<ViewDescriptor> makeRegistry()
{
    std::vector<ViewDescriptor> views;

    // The first "Statistik" menu: the selected season.
    views.push_back(seasonTableView(SeasonView::Tagespunkte, "Menu_Tagespunkte", "Tagespunkte",
                                    "tsTagespunkte", 1));
    views.push_back(seasonTableView(SeasonView::TagesPktPlatz, "Menu_Tagespkt_Platz",
                                    "Tagespunkte Platzierung", "tsTagesPkt_Platz", 2));
    views.push_back(seasonTableView(SeasonView::Punkte, "Menu_Punkte", "Punkte", "tsPunkte", 3));
    views.push_back(seasonTableView(SeasonView::PunktePlatz, "Menu_Punkte_Platz",
                                    "Punkte Platzierung", "tsPunkte_Platz", 4));
    views.push_back(seasonTableView(SeasonView::Durchschnitt, "Menu_Durchschnitt", "Durchschnitt",
                                    "tsDurchschnitt", 5));
    views.push_back(
        seasonTableView(SeasonView::Abstand, "Menu_Abstand", "Abstand", "tsAbstand", 6));
    views.push_back(
        seasonTableView(SeasonView::Ruckrunde, "Menu_Ruckrunde", "Rückrunde", "tsRueckrunde", 7));
    views.push_back(seasonTableView(SeasonView::RuckrundePlatz, "Menu_Ruckrunde_Platz",
                                    "Rückrunde Platz", "tsRueckrunde_Platz", 8));
    {
        ViewDescriptor d = pageView("tagessieger", "Statistik1",
                                    {entry("Menu_Tagessieger", "Tagessieger / letzter", "Ctrl+9")},
                                    "tsTages_SL", "Tagessieger / Tagesletzter", ViewScope::Season,
                                    ViewLayout::DayWinners, SaisonLabel);
        d.build = [](const ViewContext &context) {
            return BuildDayWinnersView(context.store, seasonOf(context), context.names,
                                       context.progress);
        };
        d.progressSteps = [](const ViewContext &context) {
            return context.season ? context.season->SeasonRows + 68 : 0;
        };
        views.push_back(std::move(d));
    }
    {
        ViewDescriptor d =
            pageView("zahlenwerte", "Statistik1",
                     {entry("Menu_Zahlenwerte", "Zahlenwerte", "Ctrl+0")}, "tsZahlenwerte",
                     "Zahlenwerte", ViewScope::Season, ViewLayout::SeasonRecords, SaisonLabel);
        d.build = [](const ViewContext &context) {
            return BuildSeasonRecordsView(seasonOf(context), context.names, context.progress);
        };
        d.progressSteps = [](const ViewContext &context) {
            return context.season ? 68 * context.season->SeasonRows : 0;
        };
        views.push_back(std::move(d));
    }

    // The second "Statistik" menu: every season. Each pick loads what its view shows.
    using AllTimeBuild = std::function<View(const AllTimeData &, const ViewContext &)>;
    const auto allTime = [&](const QString &slug, const char *name, const char *caption,
                             const char *page, const QString &title, ViewLayout layout,
                             AllTimeReads reads, AllTimeBuild build, bool separatorBefore = false,
                             unsigned extra = NoButtons) {
        ViewDescriptor d = pageView("", "Statistik2", {entry(name, caption, "", separatorBefore)},
                                    page, "", ViewScope::AllTime, layout, DruckenButton | extra);
        d.slug = slug;
        d.title = title;
        d.build = [reads, build](const ViewContext &context) {
            return build(LoadAllTimeData(context.store, reads, context.progress), context);
        };
        d.progressSteps = [reads](const ViewContext &context) {
            return AllTimeLoadSteps(context.store, reads);
        };
        views.push_back(std::move(d));
    };
    const auto ranking = [&](AllTimeRanking kind, bool separatorBefore = false) {
        const AllTimeRankingTraits &traits = allTimeRankingTraits(kind);
        const RankingEntry &menuEntry = rankingEntry(kind);
        allTime(
            traits.view, menuEntry.name, menuEntry.caption, menuEntry.page, traits.title,
            ViewLayout::AllTimeGrid, kRankingReads,
            [kind](const AllTimeData &data, const ViewContext &) {
                return BuildRankingView(kind, data);
            },
            separatorBefore);
    };
    allTime(
        QStringLiteral("gesamtpunkte"), "Menu_Gesamtpunkte", "Gesamtpunkte",
        "tsStatistikGesamtpunkte", QStringLiteral("Gesamtpunkte"), ViewLayout::AllTimeGrid,
        kGesamtpunkteReads,
        [](const AllTimeData &data, const ViewContext &) { return BuildGesamtpunkteView(data); },
        false, GrafikButton);
    allTime(QStringLiteral("gesamtabstand"), "Menu_Gesamtabstand", "Abstand", "tsStAbstand",
            QStringLiteral("Abstand"), ViewLayout::GapGrids, kGesamtabstandReads,
            [](const AllTimeData &data, const ViewContext &context) {
                return BuildGesamtabstandView(data, GapRowsPerGrid(context.pageHeight));
            });
    ranking(AllTimeRanking::Tagessiege, true);
    ranking(AllTimeRanking::Tagesletzte);
    ranking(AllTimeRanking::Tabellenfuehrer);
    ranking(AllTimeRanking::Tabellenletzter);
    ranking(AllTimeRanking::Zahlemann);
    allTime(
        QStringLiteral("bestwerte"), "Menu_PersBestwerte", "Zahlenwerte",
        "tsStatistikPersBestwerte", QStringLiteral("Zahlenwerte"), ViewLayout::BestValues,
        kBestwerteReads,
        [](const AllTimeData &data, const ViewContext &) { return BuildBestwerteView(data); },
        true);
    ranking(AllTimeRanking::Schnapszahlen);
    allTime(QStringLiteral("endstaende"), "Menu_Endstaende", "Endstände", "tsStatistikEndstaende",
            QStringLiteral("Endstände"), ViewLayout::Standings, kEndstaendeReads,
            [](const AllTimeData &data, const ViewContext &context) {
                return BuildEndstaendeView(data, context.player);
            });

    // One player's page, reached through the Spieler menu's entries.
    {
        ViewDescriptor d = pageView("spieler", "Spieler1", {}, "tsSpieler", "", ViewScope::Player,
                                    ViewLayout::PlayerPage, NoButtons);
        d.build = [](const ViewContext &context) {
            if (context.player <= 0)
                throw Error(Error::Kind::Input, QStringLiteral("Es ist kein Spieler gewählt."));
            // "(Rekord: …)" beside the player's own scores: the league's records of all time.
            const LeagueRecords records = AllTimeLeagueRecords(
                LoadAllTimeData(context.store, kBestwerteReads, context.progress));
            return BuildPlayerPageView(context.store, context.player, context.leagueDir, records,
                                       context.progress);
        };
        d.progressSteps = [](const ViewContext &context) {
            return AllTimeLoadSteps(context.store, kBestwerteReads) +
                   kPlayerPageStepsPerSeason * static_cast<int>(context.store.SeasonYears().size());
        };
        views.push_back(std::move(d));
    }

    // The honours and the rulebook: their desktop pages fill themselves from the same content.
    {
        ViewDescriptor d =
            pageView("ahnengallerie", "Sieger2", {entry("Sieger1", "&Ahnengallerie")}, "tsSieger",
                     "Sieger", ViewScope::FixedPage, ViewLayout::Gallery, NoButtons);
        d.build = [](const ViewContext &context) {
            return WinnersGalleryView(BuildWinnersGallery(context.store, context.leagueDir));
        };
        views.push_back(std::move(d));
    }
    {
        ViewDescriptor d =
            pageView("weltherrschaft", "Sieger2", {entry("Weltherrschaft1", "&Weltherrschaft")},
                     "tsWeltherrschaft", "Weltherrschaft", ViewScope::FixedPage,
                     ViewLayout::Weltherrschaft, NoButtons);
        d.build = [](const ViewContext &context) {
            return WeltherrschaftView(BuildWeltherrschaftContent(
                context.store, context.leagueDir, readHonoursSettings(context.leagueDir)));
        };
        views.push_back(std::move(d));
    }
    {
        ViewDescriptor d = pageView("pokal", "Pokal1", {entry("Pokal2", "&Pokal")}, "tsPokal", "",
                                    ViewScope::FixedPage, ViewLayout::Trophy, NoButtons);
        d.build = [](const ViewContext &context) {
            return TrophyView(
                BuildTrophyContent(context.leagueDir, readHonoursSettings(context.leagueDir)));
        };
        views.push_back(std::move(d));
    }
    {
        std::vector<ViewMenuEntry> paragraphs;
        const char *names[] = {"MSTGB1", "MSTGB2", "MSTGB3",   "MSTGB4",  "MSTGB5",
                               "MSTGB6", "MSTGB7", "N8MSTGB1", "N8MSTGB2"};
        for (int i = 0; i < 9; ++i) {
            ViewMenuEntry e = entry(names[i], "");
            e.caption = QStringLiteral("§ %1 MSTGB").arg(i + 1);
            e.argument = i + 1;
            paragraphs.push_back(e);
        }
        ViewDescriptor d =
            pageView("mstgb", "MSTGB", std::move(paragraphs), "tsMSTGB", "Der Bibeltext der Orbisk",
                     ViewScope::FixedPage, ViewLayout::Rulebook, NoButtons);
        // Without a menu entry's argument (show, the web site): the whole rulebook.
        d.build = [](const ViewContext &context) { return RulebookView(context.argument); };
        views.push_back(std::move(d));
    }
    return views;
}

} // namespace

View ViewDescriptor::buildContent(const ViewContext &context) const
{
    if (!build)
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 gibt es noch nicht.").arg(slug));
    View content = build(context);
    content.view = slug;
    content.title = title;
    return content;
}

View ViewDescriptor::buildForPick(const ViewContext &context) const
{
    View content = buildContent(context);
    if (pickOrder)
        pickOrder(content);
    return content;
}

const std::vector<ViewDescriptor> &ViewRegistry()
{
    static const std::vector<ViewDescriptor> views = makeRegistry();
    return views;
}

const ViewDescriptor *FindView(const QString &slug)
{
    for (const ViewDescriptor &view : ViewRegistry()) {
        if (view.slug == slug)
            return &view;
    }
    return nullptr;
}

QString ViewSlugs()
{
    QStringList slugs;
    for (const ViewDescriptor &view : ViewRegistry()) {
        if (view.build)
            slugs << view.slug;
    }
    slugs.sort();
    return slugs.join(QStringLiteral(", "));
}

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

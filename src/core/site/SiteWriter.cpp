/*
 * Builds the pages of a league's web site in memory, then writes them with style sheet, script and
 * pictures into a SiteFolder that is committed last. WriteSite() hands the folder to one
 * SiteWriter, whose write() runs the steps: the build methods collect pages in m_built, makePlan()
 * moves them into a SitePlan, and writePages() turns the plan into HTML. The order is binding,
 * because each page's menus need the whole plan, the style sheet needs the colours makePlan()
 * gathers, and the start page needs the notes on everything left out. An Error from building a
 * view or copying a picture becomes such a note in m_skipped.
 */
#include "site/SiteWriter.h"

#include "Error.h"
#include "SeasonYear.h"
#include "alltime/AllTimeViews.h"
#include "extras/HonoursViews.h"
#include "league/HonoursSettings.h"
#include "season/LoadSeason.h"
#include "site/HtmlText.h"
#include "site/HtmlView.h"
#include "site/SiteFolder.h"
#include "site/SiteNames.h"
#include "site/SitePage.h"
#include "site/SitePlan.h"
#include "site/SiteStyle.h"
#include "store/LeagueReader.h"
#include "views/ViewRegistry.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <optional>

namespace orbisk {

namespace {

// Good for a single write(): skipped items, copied pictures and colours pile up in the members and
// are not reset, so a second call would take pictures as copied already and repeat old notes.
class SiteWriter {
public:
    // Names, years and players are read once here, so that all build steps work from the same
    // lists. `progress` may be null; it is checked before each use.
    SiteWriter(const LeagueReader &league, const QString &leagueDir, Progress *progress)
        : m_league(league), m_leagueDir(leagueDir), m_progress(progress),
          m_names(league.PlayerDisplayNames()), m_years(league.SeasonYears()),
          m_players(league.ListPlayersWithNumbers())
    {
        // Every player's file name in the order of the player list, so that names do not
        // depend on which pages could be built.
        for (const PlayerListEntry &player : m_players)
            m_files.playerFile(player.spielerNr, player.name);
        // Read once for every page that looks at the whole history; if it cannot be read,
        // each such page tries itself and is left out with the reason.
        try {
            m_history = std::make_shared<const HistoryData>(LoadHistory(m_league));
        } catch (const Error &) {
            m_history.reset();
        }
    }

    // The order of the four build calls is also the order of the pages in the plan.
    SiteResult write(SiteFolder &folder)
    {
        // Two steps per planned build, one to build and one to write, and one for the closing
        // files. With 2 seasons, 3 season views, 4 all-time views, 10 players and 2 fixed pages: 6
        // + 4 + 10 + 2 = 22 builds, 45 steps.
        const int builds = plannedBuilds();
        if (m_progress)
            m_progress->start(2 * builds + 1, QStringLiteral("Webseite schreiben"));
        buildSeasons();
        buildScope(ViewScope::AllTime);
        buildPlayers();
        buildScope(ViewScope::FixedPage);
        SitePlan plan = makePlan();
        writePages(folder, plan);
        if (m_progress)
            m_progress->advance(2 * builds - 2 * static_cast<int>(plan.pages.size()));

        // Written after the other pages, since copying their pictures can still add lines to
        // m_skipped.
        folder.write(SiteIndexFile(), SiteIndexHtml(plan, m_skipped, footer()).toUtf8());
        folder.write(QStringLiteral("site.css"), SiteCss(m_colours).toUtf8());
        folder.write(QStringLiteral("site.js"), SiteJs().toUtf8());
        // Must stay behind the last write: an exception before this point leaves the folder
        // uncommitted, which is how a failed run keeps the old site.
        folder.commit();
        if (m_progress) {
            m_progress->advance();
            m_progress->finish();
        }
        SiteResult result;
        result.folder = folder.target();
        // The start page is not part of the plan, hence the one more.
        result.pages = static_cast<int>(plan.pages.size()) + 1;
        result.pictures = static_cast<int>(m_copied.size());
        result.skipped = m_skipped;
        return result;
    }

private:
    // A context with neither season nor player set; buildSeasons() and buildPlayers() add theirs
    // to the copy they get.
    ViewContext context() const
    {
        ViewContext c{m_league, m_names};
        c.leagueDir = m_leagueDir;
        c.history = m_history;
        c.locale = QLocale(QLocale::German, QLocale::Germany);
        return c;
    }

    // In registry order. The pointers lead to the registry's own entries, and the pages keep them
    // as `descriptor` until writePages() has used them, so those entries have to last that long.
    static std::vector<const ViewDescriptor *> viewsOf(ViewScope scope)
    {
        std::vector<const ViewDescriptor *> views;
        for (const ViewDescriptor &view : ViewRegistry()) {
            if (view.scope == scope)
                views.push_back(&view);
        }
        return views;
    }

    // Has to agree with the advance() calls in the build methods: one per season and season view,
    // even when the view is passed over or the season cannot be read. The extra grids on a
    // player's page are not counted.
    int plannedBuilds() const
    {
        return static_cast<int>(m_years.size() * viewsOf(ViewScope::Season).size() +
                                viewsOf(ViewScope::AllTime).size() + m_players.size() +
                                viewsOf(ViewScope::FixedPage).size());
    }

    void advance()
    {
        if (m_progress)
            m_progress->advance();
    }

    // Builds one page's view; a failure of the league's data leaves the page out with a note.
    void build(const ViewDescriptor &view, const ViewContext &c, BuiltPage page,
               const QString &what)
    {
        // Only Error is turned into a note; any other exception ends the whole run.
        try {
            // The caller has set file, title and subtitle; view and descriptor are added here. The
            // page enters m_built only after its view was built, so a caller can tell success by
            // the list having grown.
            page.view = view.buildForSite(c);
            page.descriptor = &view;
            if (view.layout == ViewLayout::Trophy && !HasTrophyContent(page.view))
                return; // the league has nothing of its trophy to show
            m_built.push_back(std::move(page));
        } catch (const Error &error) {
            // Both texts go into one arg() call, so a "%1" inside a name or a message is not taken
            // for a placeholder.
            m_skipped << QStringLiteral("%1: %2").arg(what, error.message());
        }
    }

    void buildSeasons()
    {
        const std::vector<const ViewDescriptor *> views = viewsOf(ViewScope::Season);
        for (const int year : m_years) {
            std::optional<SeasonModel> model;
            try {
                // Read once per year and shared by all views of that season. If reading or
                // computing the extremes fails, the season gets one note instead of one per view.
                model = ReadSeason(m_league, year);
                ComputeSeasonExtremes(*model);
            } catch (const Error &error) {
                m_skipped << QStringLiteral("%1: %2").arg(SeasonLabel(year), error.message());
                // The season's views still count as steps, as plannedBuilds() included them.
                for (std::size_t i = 0; i < views.size(); ++i)
                    advance();
                continue;
            }
            ViewContext c = context();
            // The context points into `model`, which lives only for this turn of the loop, so the
            // views have to be built within it.
            c.season = &*model;
            for (const ViewDescriptor *view : views) {
                advance();
                // As in the menu: a view the season has not reached yet is not offered.
                if (model->LastMatchday < view->firstMatchday)
                    continue;
                BuiltPage page;
                page.year = year;
                page.file = SeasonPageFile(year, view->slug);
                page.title = view->title;
                page.subtitle = SeasonLabel(year);
                // Only a season under way gets the addition, for instance "nach dem 12. Spieltag";
                // one not begun or already complete shows just its label.
                if (model->LastMatchday > 0 && model->LastMatchday < kMatchdays)
                    page.subtitle +=
                        QStringLiteral(" · nach dem %1. Spieltag").arg(model->LastMatchday);
                build(*view, c, std::move(page),
                      QStringLiteral("%1, %2").arg(SeasonLabel(year), MenuCaption(*view)));
            }
        }
    }

    void buildScope(ViewScope scope)
    {
        for (const ViewDescriptor *view : viewsOf(scope)) {
            advance();
            BuiltPage page;
            page.file = ViewPageFile(view->slug);
            page.title = view->title.isEmpty() ? MenuCaption(*view) : view->title;
            if (scope == ViewScope::AllTime)
                page.subtitle = QStringLiteral("Alle Saisons");
            // Copied first, because page.title may already be moved from when build() uses the
            // description.
            const QString what = page.title;
            build(*view, context(), std::move(page), what);
        }
    }

    void buildPlayers()
    {
        const ViewDescriptor *view = &ViewWithLayout(ViewLayout::PlayerPage);
        // Player views shown on each player's page (his Bilanz) rather than on pages of their
        // own.
        std::vector<const ViewDescriptor *> extras;
        for (const ViewDescriptor *candidate : viewsOf(ViewScope::Player)) {
            if (candidate->onPlayerPages)
                extras.push_back(candidate);
        }
        for (const PlayerListEntry &player : m_players) {
            advance();
            ViewContext c = context();
            c.player = player.spielerNr;
            BuiltPage page;
            page.player = player.spielerNr;
            page.file = m_files.playerFile(player.spielerNr, player.name);
            page.title = player.name;
            page.subtitle = QStringLiteral("Spieler");
            // build() reports no result, so the size of m_built before and after the call tells
            // whether the page was made.
            const std::size_t built = m_built.size();
            build(*view, c, std::move(page), QStringLiteral("Spieler %1").arg(player.name));
            // Without this, the extras would be appended to m_built.back(), which is then the page
            // built before this player's.
            if (m_built.size() == built)
                continue;
            for (const ViewDescriptor *extra : extras) {
                try {
                    // The view is built as a whole before its first grid is moved over, so an
                    // Error leaves the page with the grids it had.
                    for (Grid &grid : extra->buildForPick(c).grids)
                        m_built.back().view.grids.push_back(std::move(grid));
                } catch (const Error &error) {
                    m_skipped << QStringLiteral("Spieler %1, %2: %3")
                                     .arg(player.name, MenuCaption(*extra), error.message());
                }
            }
        }
    }

    SitePlan makePlan()
    {
        SitePlan plan;
        plan.years = m_years;
        // Comes before the loop, so that the added standings rows are searched for colours too and
        // move into the plan with their page.
        addPlayerStandings();
        for (BuiltPage &page : m_built) {
            // Keyed by display name, since that is what the views' links look up; of two players
            // with the same name, the later page is kept.
            if (page.player > 0)
                m_playerPages.insert(page.title, page.file);
            for (const Grid &grid : page.view.grids) {
                for (const auto &row : grid.rows) {
                    for (const GridCell &cell : row) {
                        // An empty class name means that the cell needs none; the colour's value
                        // is read only after that test.
                        const QString name = ColourClass(cell.colour);
                        if (!name.isEmpty())
                            m_colours.insert(name, cell.colour.value());
                    }
                }
            }
            plan.pages.push_back(std::move(page));
        }
        m_built.clear();
        return plan;
    }

    // Each player's page shows his rows of the final standings, as the standings page does for
    // the player picked there.
    void addPlayerStandings()
    {
        // Points into m_built, so the loop below may add grids to player pages but must not add
        // pages. If several standings pages have grids, the last one is used.
        const Grid *standings = nullptr;
        for (const BuiltPage &page : m_built) {
            if (page.descriptor->layout == ViewLayout::Standings && !page.view.grids.empty())
                standings = &page.view.grids.front();
        }
        if (!standings)
            return;
        for (BuiltPage &page : m_built) {
            if (page.player > 0)
                page.view.grids.push_back(BuildPlayerFinalStandings(*standings, page.title));
        }
    }

    // The site's copy of a picture, copied at its first use; empty when it cannot be had.
    QString picture(SiteFolder &folder, const QString &leaguePath)
    {
        if (leaguePath.isEmpty())
            return {};
        const auto copied = m_copied.constFind(leaguePath);
        // Failures are remembered as well, as an empty path, so a missing picture used on ten
        // pages is tried once and noted once.
        if (copied != m_copied.constEnd())
            return *copied;
        QString file = m_files.pictureFile(leaguePath);
        const QString source = m_leagueDir + QLatin1Char('/') + leaguePath;
        try {
            if (!QFileInfo(source).isFile())
                throw Error(Error::Kind::File, QStringLiteral("die Datei fehlt"));
            folder.copy(source, file);
        } catch (const Error &error) {
            m_skipped << QStringLiteral("Bild %1: %2").arg(leaguePath, error.message());
            // The empty name tells the caller that there is no picture to show.
            file.clear();
        }
        m_copied.insert(leaguePath, file);
        return file;
    }

    void writePages(SiteFolder &folder, const SitePlan &plan)
    {
        // The two functions hold `this` and `folder` by reference, so `links` must not be kept
        // beyond this call. A name without a page gives an empty link.
        SiteLinks links;
        links.player = [this](const QString &name) { return m_playerPages.value(name); };
        links.picture = [this, &folder](const QString &path) { return picture(folder, path); };
        const HonoursSettings honours = readHonoursSettings(m_leagueDir);
        links.firstContender = honours.firstContender;
        links.secondContender = honours.secondContender;
        const QString generated = footer();
        for (const BuiltPage &page : plan.pages) {
            const QString body = ViewBody(*page.descriptor, page.view, page.title, links);
            // The first title carries the season for pages that have one; the second, next to the
            // subtitle, is the bare title, since the subtitle names the season already.
            const QString html = SitePageHtml(
                page.year > 0 ? QStringLiteral("%1 %2").arg(page.title, seasonCaption(page.year))
                              : page.title,
                page.title, page.subtitle, SiteMenus(plan, &page), body, generated);
            folder.write(page.file, html.toUtf8());
            advance();
        }
    }

    // The time is taken at the first call and kept, so all pages of a run show the same minute
    // however long writing takes.
    QString footer() const
    {
        if (m_generated.isEmpty())
            m_generated = QStringLiteral("Erstellt mit Orbisk Statistik am %1.")
                              .arg(QLocale(QLocale::German, QLocale::Germany)
                                       .toString(QDateTime::currentDateTime(),
                                                 QStringLiteral("d. MMMM yyyy, HH:mm")));
        return m_generated;
    }

    LeagueReader m_league; // the site only reads the league
    QString m_leagueDir;
    Progress *m_progress;
    PlayerNames m_names;
    std::shared_ptr<const HistoryData> m_history;
    std::vector<int> m_years;
    std::vector<PlayerListEntry> m_players;
    SiteNames m_files;
    // Filled by the build methods, emptied by makePlan().
    std::vector<BuiltPage> m_built;
    QStringList m_skipped;
    QHash<QString, QString> m_playerPages; // display name -> page
    QHash<QString, QString> m_copied;      // league path -> site path (empty: not copied)
    // A QMap keeps its keys sorted, so the colours reach SiteCss() in the same order whatever page
    // they were first met on.
    QMap<QString, Rgb> m_colours;          // colour class -> RGB
    mutable QString m_generated;
};

} // namespace

SiteResult WriteSite(const LeagueReader &league, const QString &leagueDir, const QString &outDir,
                     Progress *progress)
{
    // The target is checked before anything is read.
    SiteFolder folder(outDir, leagueDir);
    // If this throws, `folder` is destroyed without having been committed.
    return SiteWriter(league, leagueDir, progress).write(folder);
}

} // namespace orbisk

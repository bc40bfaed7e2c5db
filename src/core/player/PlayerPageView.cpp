/*
 * Builds a player's page as a View of grids, labels and pictures from the stored league.
 * BuildPlayerPage loads the all-time records, has BuildPlayerPageView make the main part, then
 * appends the history grid. The main part walks the seasons once, writing a line for each and
 * gathering the career figures on the way, so the labels can be filled only after that loop.
 * Missing statistics end the build with an error instead of a page with gaps.
 */
#include "player/PlayerPageView.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "history/PlayerHistory.h"
#include "league/LeagueFiles.h"
#include "store/LeagueReader.h"
#include "store/Schema.h"

#include <QStringList>

#include <algorithm>

namespace orbisk {

namespace {

// A number right-aligned in `width` characters and never cut, as the page's columns line up.
// Negative values keep their sign rather than wrapping round as unsigned numbers.
QString number(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

Error notCalculated(int year)
{
    return Error(Error::Kind::Database,
                 QStringLiteral("Die Saison %1 ist noch nicht berechnet; die Spielerseite braucht "
                                "ihre Statistik. Bitte „Berechnung“ für diese Saison ausführen.")
                     .arg(year));
}

// The enum value serves as the index into the row; the result is empty where the row holds no
// value.
std::optional<qint64> stat(const PlayerStatRow &row, PlayerStat which)
{
    return row[static_cast<std::size_t>(which)];
}

// The career counters of the page, summed over the seasons the player scored in.
struct Career {
    qint64 points = 0;
    qint64 days = 0;
    qint64 best = 0;
    qint64 worst = 1000;
    std::array<qint64, kPlayerStatCount> sums{};

    void add(const PlayerStatRow &row)
    {
        for (PlayerStat counter :
             {PlayerStat::Tagessieg, PlayerStat::Tagesletzter, PlayerStat::Gesamtfuehrend,
              PlayerStat::Gesamtletzter, PlayerStat::Zahlender, PlayerStat::Schnapszahl}) {
            // A missing value counts as 0, and values below 1 add nothing to the sum.
            const qint64 value = stat(row, counter).value_or(0);
            if (value > 0)
                sums[static_cast<std::size_t>(counter)] += value;
        }
        // A season without a best score is passed over for both, one without a worst score
        // for the worst only.
        if (const auto best_ = stat(row, PlayerStat::Bestwert)) {
            best = std::max(best, *best_);
            if (const auto worst_ = stat(row, PlayerStat::Badwert))
                worst = std::min(worst, *worst_);
        }
    }
    qint64 sum(PlayerStat counter) const { return sums[static_cast<std::size_t>(counter)]; }
};

// A smaller place is the better one: from 5 to 3 gives the upward arrow, from 3 to 5 the downward
// one. The test for a missing previous place comes first, since a 0 would otherwise be compared as
// if it were a place.
QString arrowFile(int previous, int last)
{
    if (previous < 1)
        return QStringLiteral("neu.jpg");
    if (last < previous)
        return QStringLiteral("pfeiloben.jpg");
    if (previous < last)
        return QStringLiteral("pfeilunten.jpg");
    return QStringLiteral("punkt.jpg");
}

QString recordText(const std::optional<int> &record, int width)
{
    return QStringLiteral("(Rekord: %1)")
        .arg(record ? number(*record, width) : QStringLiteral("---"));
}

} // namespace

View BuildPlayerPageView(const LeagueReader &league, int spielerNr, const QString &leagueDir,
                         const LeagueRecords &records, Progress *progress)
{
    // Numbers of 0 or less are not looked up; they end in the same error as a player without a
    // name.
    const QString name = spielerNr > 0 ? league.PlayerDisplayName(spielerNr) : QString();
    if (name.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Es gibt keinen Spieler mit der Nummer %1.").arg(spielerNr));
    QStringList players;
    league.ListPlayersByName(players);
    QStringList tables;
    league.ListTables(tables);
    const std::vector<int> years = league.SeasonYears();
    const std::map<int, qint64> seasonPoints =
        league.ReadPlayerSeasonColumns(schema::StatistikPunkte, spielerNr);
    const std::map<int, qint64> places =
        league.ReadPlayerSeasonColumns(schema::StatistikPlatz, spielerNr);

    Grid lines;
    lines.name = QStringLiteral("Pn_Spieler_saisons");
    lines.fixedRows = 0;
    lines.fixedColumns = 0;
    lines.selection = Grid::Selection::None;
    // Six widths for the six texts of a line; both branches in the loop below must append five
    // texts after the season caption.
    lines.columnWidths = {150, 50, 150, 50, 35, 100};
    lines.rowHeight = 30;
    Career career;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const int year = years[i];
        const QString season = seasonName(year);
        // No stored value has two meanings: if the season has rows, its calculation is missing and
        // the page stops; if it has none, the season counts as 0 points and gets the line of
        // dashes.
        const auto stored = seasonPoints.find(year);
        if (stored == seasonPoints.end() && league.SeasonRowCount(season) > 0)
            throw notCalculated(year);
        const qint64 points = stored == seasonPoints.end() ? 0 : stored->second;
        // Added before the test for a scoring season, so points below 1 also enter the total
        // although their line shows dashes.
        career.points = checkedNarrow<qint32>(career.points + points, "Punktesumme");

        QStringList texts{QStringLiteral("Saison %1:").arg(seasonCaption(year))};
        if (points >= 1) {
            // The points come from another table than the details, so having points does not prove
            // that the season's own statistics table exists.
            if (!tables.contains(schema::playerStatsTable(season), Qt::CaseInsensitive))
                throw notCalculated(year);
            int winnerPoints = 0;
            league.ReadSeasonWinner(season, winnerPoints);
            const PlayerStatRow row = league.ReadPlayerStatRow(spielerNr, season);
            texts << number(points, 4) << QStringLiteral("(von %1)").arg(number(winnerPoints, 4))
                  << QStringLiteral("Platz:") << number(stat(row, PlayerStat::Platz).value_or(0), 4)
                  << QStringLiteral("(von %1)").arg(number(league.SeasonRowCount(season), 2));
            // The newest season may still be running, so it counts up to its last matchday, while
            // earlier ones count in full. A player who scored in three seasons, the newest at day
            // 10, gets 2 * kMatchdays + 10. This relies on the years being in ascending order;
            // seasons without points add no days.
            const bool newest = i + 1 == years.size();
            career.days += newest ? league.ReadLastMatchday(season) : kMatchdays;
            career.add(row);
        } else {
            texts << QStringLiteral(" --- ") << QStringLiteral("     ---")
                  << QStringLiteral("Platz:") << QStringLiteral(" --- ")
                  << QStringLiteral("     ---");
        }
        std::vector<GridCell> cells;
        for (const QString &text : std::as_const(texts))
            cells.push_back({text, Colour::fixed(), Colour::fixed()});
        lines.rows.push_back(std::move(cells));
        // Seasons without points advance too, which keeps the sum equal to the season part of
        // PlayerPageSteps.
        if (progress)
            progress->advance(kPlayerPageStepsPerSeason);
    }

    // The all-time place after the newest season, and after the year before for the arrow.
    const auto placeAfter = [&places](int year) -> int {
        const auto found = places.find(year);
        return found == places.end() ? 0 : checkedNarrow<qint32>(found->second, "Platz");
    };
    const int newestYear = years.empty() ? 0 : years.back();
    const int last = years.empty() ? 0 : placeAfter(newestYear);
    // Looks up the calendar year before, not the previous entry of `years`. With seasons 2003 and
    // 2005 it asks for 2004, finds nothing and gets 0, which makes him a new player.
    const int previous = years.empty() ? 0 : placeAfter(newestYear - 1);
    const QString arrow = arrowFile(previous, last);
    // Uses the same limit as arrowFile, so the hint and the picture agree.
    const QString hint = previous < 1 ? QStringLiteral("neuer Spieler")
                                      : QStringLiteral("von Platz %1").arg(number(previous, 2));
    const QString days = QStringLiteral("(von %1)").arg(number(career.days, 3));

    View view;
    view.grids.push_back(std::move(lines));
    const auto label = [&view](const char *objectName, const QString &text) {
        view.labels.push_back({QLatin1String(objectName), text});
    };
    label("lb_spielername", name);
    label("lbPlatz", number(last, 2));
    // Padded with a zero, unlike the other numbers: 7 players give "(von 07)".
    label("lbPlatzvon", QStringLiteral("(von %1)").arg(players.size(), 2, 10, QLatin1Char('0')));
    label("lbPunktzahl", number(career.points, 5));
    label("lbTagessiege", number(career.sum(PlayerStat::Tagessieg), 3));
    label("lbTagesletzter", number(career.sum(PlayerStat::Tagesletzter), 3));
    label("lbSpielerBestwert", number(career.best, 3));
    label("lbSpielerbadwert", number(career.worst, 3));
    label("lbTabellenfuehrer", number(career.sum(PlayerStat::Gesamtfuehrend), 3));
    label("lbTabellenletzter", number(career.sum(PlayerStat::Gesamtletzter), 3));
    label("lbzahlenderPlatz", number(career.sum(PlayerStat::Zahlender), 3));
    label("lbSchnapszahl", number(career.sum(PlayerStat::Schnapszahl), 3));
    label("lbTagessiegeVon", days);
    label("lbTagesletzterVon", days);
    label("lbSpielerBestwertVon", recordText(records.best, 3));
    label("lbSpielerbadwertVon", recordText(records.worst, 3));
    label("lbTabellenfuehrerVon", days);
    label("lbTabellenletzterVon", days);
    label("lbzahlenderPlatzVon", days);
    label("img_platz.Hint", hint);
    label("img_platz.Picture", arrow);

    // The photo is searched under the display name, not the menu key, so blanks and umlauts stay
    // in the file name.
    QString photo = findLeaguePicture(leagueDir, QStringLiteral("bilder/spieler"),
                                      name + QStringLiteral(".jpg"));
    if (photo.isEmpty())
        photo = findLeagueFile(leagueDir, QStringLiteral("bilder/spieler/orbisk.jpg"));
    view.pictures.push_back({QStringLiteral("bild_spieler"), photo, QString()});
    view.pictures.push_back({QStringLiteral("img_platz"),
                             findLeaguePicture(leagueDir, QStringLiteral("bilder/misc"), arrow),
                             hint});
    return view;
}

View BuildPlayerPage(const LeagueReader &league, int spielerNr, const QString &leagueDir,
                     Progress *progress, const HistoryData *history)
{
    if (spielerNr <= 0)
        throw Error(Error::Kind::Input, QStringLiteral("Es ist kein Spieler gewählt."));
    // Loaded before the page is built, because the record labels are filled from it.
    const LeagueRecords records =
        AllTimeLeagueRecords(LoadAllTimeData(league, kBestwerteReads, progress));
    View page = BuildPlayerPageView(league, spielerNr, leagueDir, records, progress);
    const PlayerNames names = league.PlayerDisplayNames();
    // A history handed in spares the second read of the season tables.
    page.grids.push_back(PlayerHistoryGrid(
        BuildPlayerHistory(history ? *history : LoadHistory(league, progress), names, spielerNr)));
    return page;
}

// The three terms mirror the work of BuildPlayerPage: all-time load, history load and season
// lines. The load must be counted with the same kBestwerteReads that is used there, or the total
// no longer matches the steps advanced.
int PlayerPageSteps(const LeagueReader &league)
{
    return AllTimeLoadSteps(league, kBestwerteReads) + HistoryLoadSteps(league) +
           kPlayerPageStepsPerSeason * static_cast<int>(league.SeasonYears().size());
}

} // namespace orbisk

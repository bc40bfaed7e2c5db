// Whether each calculated season's stored statistics are what a calculation would store now.
#include "migrate/Migration.h"

#include "Error.h"
#include "SeasonYear.h"
#include "Types.h"
#include "calc/Calculation.h"
#include "season/LoadSeason.h"
#include "store/Datenmodul.h"
#include "store/Schema.h"

#include <map>
#include <optional>
#include <set>

namespace orbisk {
namespace {

// Listed per season; the rest are counted.
constexpr int kShownDifferences = 10;

// An empty cell counts as 0, so a statistic left empty equals a calculated 0. compareColumn() does
// not use this for its values, because there a missing value is a difference.
qint64 number(const QVariant &value)
{
    return value.isNull() ? 0 : value.toLongLong();
}

// Collects differences for one season: all are counted, but only the first few texts are kept.
// With 13 differences the list has ten texts and a last line for the 3 others.
class Differences {
public:
    void add(const QString &text)
    {
        // The count before the increment decides, so counts 0 to 9 store their text and the
        // counter still rises afterwards.
        if (m_count++ < kShownDifferences)
            m_shown << text;
    }
    QStringList list() const
    {
        QStringList all = m_shown;
        if (m_count > kShownDifferences)
            all << QStringLiteral("… und %1 weitere").arg(m_count - kShownDifferences);
        return all;
    }
    bool empty() const { return m_count == 0; }

private:
    int m_count = 0;
    QStringList m_shown;
};

QString pair(qint64 stored, qint64 fresh)
{
    return QStringLiteral("gespeichert %1, berechnet %2")
        .arg(QString::number(stored), QString::number(fresh));
}

// The rows of a Tagessieger or Tagesletzter table per match day: (Spielernr, Punkte), as stored.
using DayRows = std::map<qint64, std::vector<std::pair<qint64, qint64>>>;

DayRows storedDays(const CopiedTable *table)
{
    // A missing table gives no days, so each day of the calculation then shows up as a difference.
    // The columns are read by position: match day, player, points.
    DayRows days;
    if (!table)
        return days;
    for (qsizetype row = 0; row < table->rowCount(); ++row)
        days[number(table->value(row, 0))].emplace_back(number(table->value(row, 1)),
                                                        number(table->value(row, 2)));
    return days;
}

DayRows freshDays(const std::vector<DayListEntry> &entries)
{
    DayRows days;
    for (const DayListEntry &day : entries) {
        for (const qint32 player : day.players) {
            // The first 0 ends the day's players; entries behind it are not read. A day without
            // players gets no entry in the map and so matches a day without stored rows.
            if (player == 0)
                break;
            days[day.matchday].emplace_back(player, day.points);
        }
    }
    return days;
}

void compareDays(const QString &table, const DayRows &stored, const DayRows &fresh,
                 Differences &out)
{
    // The days of both sides are joined, so a day that only one side has is compared with an empty
    // list and reported.
    std::set<qint64> days;
    for (const auto &[day, rows] : stored)
        days.insert(day);
    for (const auto &[day, rows] : fresh)
        days.insert(day);
    for (const qint64 day : days) {
        auto a = stored.contains(day) ? stored.at(day) : std::vector<std::pair<qint64, qint64>>{};
        auto b = fresh.contains(day) ? fresh.at(day) : std::vector<std::pair<qint64, qint64>>{};
        // Sorting makes the order of rows within a day irrelevant, while a row stored twice still
        // counts as a difference.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        if (a != b)
            out.add(QStringLiteral("%1, Spieltag %2 weicht ab").arg(table, QString::number(day)));
    }
}

// A season column of StatistikPunkte or StatistikPlatz as stored: Spielernr → value (the last
// row of a player wins, as the program reads it).
std::map<qint64, QVariant> storedColumn(const LeagueCopy &copy, LeagueTable table, int year)
{
    std::map<qint64, QVariant> values;
    const CopiedTable *stored = copy.find(table);
    // A missing table or season column gives an empty map, which compareColumn() reports as no
    // stored value for each calculated player.
    const int column = stored ? static_cast<int>(stored->columns.indexOf(seasonName(year))) : -1;
    if (column < 0)
        return values;
    for (qsizetype row = 0; row < stored->rowCount(); ++row)
        values[number(stored->value(row, 0))] = stored->value(row, column);
    return values;
}

void compareColumn(const QString &table, const std::map<qint64, QVariant> &stored,
                   const std::vector<std::pair<qint64, qint64>> &fresh, Differences &out)
{
    // The calculated players lead the comparison, so a stored value for a player outside `fresh`
    // is not looked at. A stored null is reported as missing even when the calculation gives 0.
    for (const auto &[nr, value] : fresh) {
        const auto at = stored.find(nr);
        if (at == stored.end() || at->second.isNull())
            out.add(QStringLiteral("%1, Spieler %2: kein Wert gespeichert, berechnet %3")
                        .arg(table, QString::number(nr), QString::number(value)));
        else if (at->second.toLongLong() != value)
            out.add(QStringLiteral("%1, Spieler %2: %3")
                        .arg(table, QString::number(nr), pair(at->second.toLongLong(), value)));
    }
}

void compareSeason(const LeagueCopy &copy, const FreshStatistics &fresh, Differences &out)
{
    const QString season = seasonName(fresh.year);
    compareDays(schema::dayWinnersTable(season),
                storedDays(copy.find(LeagueTable::DayWinners, fresh.year)),
                freshDays(fresh.winners), out);
    compareDays(schema::dayLosersTable(season),
                storedDays(copy.find(LeagueTable::DayLosers, fresh.year)), freshDays(fresh.losers),
                out);

    const QString statsName = schema::playerStatsTable(season);
    const CopiedTable *stats = copy.find(LeagueTable::PlayerStats, fresh.year);
    // Finds the stored row of a player. Rows are removed once compared, so what remains at the end
    // belongs to players the calculation does not have.
    std::map<qint64, qsizetype> statRow;
    if (stats) {
        for (qsizetype row = 0; row < stats->rowCount(); ++row)
            statRow[number(stats->value(row, 0))] = row;
    }
    for (const qint64 nr : fresh.statPlayers) {
        const auto row = statRow.find(nr);
        if (row == statRow.end()) {
            out.add(QStringLiteral("%1: keine Zeile für Spieler %2")
                        .arg(statsName, QString::number(nr)));
            continue;
        }
        for (const auto &[stat, list] : fresh.lists) {
            const QString column = playerStatColumn(stat);
            // The calculated lists are indexed by the player number itself, not by a position in
            // statPlayers.
            const qint64 computed = list[static_cast<std::size_t>(nr)];
            // `stats` cannot be null here, because statRow has entries only when the table exists.
            // The column is looked up by name, so this does not depend on the order of the
            // statistic columns.
            const qint64 kept =
                number(stats->value(row->second, static_cast<int>(stats->columns.indexOf(column))));
            if (kept != computed)
                out.add(QStringLiteral("%1, Spieler %2, %3: %4")
                            .arg(statsName, QString::number(nr), column, pair(kept, computed)));
        }
        statRow.erase(row);
    }
    for (const auto &[nr, row] : statRow)
        out.add(QStringLiteral("%1: Zeile für Spieler %2, der in der Saison nicht spielt")
                    .arg(statsName, QString::number(nr)));

    compareColumn(schema::StatistikPunkte,
                  storedColumn(copy, LeagueTable::StatistikPunkte, fresh.year), fresh.points, out);
    compareColumn(schema::StatistikPlatz,
                  storedColumn(copy, LeagueTable::StatistikPlatz, fresh.year), fresh.places, out);

    // Sieger: the season's row (of several, the last).
    const CopiedTable *winners = copy.find(LeagueTable::Sieger);
    std::optional<qsizetype> winnerRow;
    for (qsizetype row = 0; winners && row < winners->rowCount(); ++row) {
        if (winners->value(row, 0).toString() == season)
            winnerRow = row;
    }
    // Without a row there are no points or winner to compare, so this one difference stands for
    // both.
    if (!winnerRow) {
        out.add(QStringLiteral("Sieger: keine Zeile für die Saison"));
        return;
    }
    const qint64 points = number(winners->value(*winnerRow, 2));
    if (points != fresh.leaderPoints)
        out.add(QStringLiteral("Sieger, punkte: %1").arg(pair(points, fresh.leaderPoints)));
    const qint64 winner = number(winners->value(*winnerRow, 1));
    // The stored winner is compared only when the calculation names one; the points above are
    // compared in either case.
    if (fresh.winnerNamed && winner != fresh.winner)
        out.add(QStringLiteral("Sieger, Spielernr: %1").arg(pair(winner, fresh.winner)));
}

} // namespace

std::vector<SeasonCheck> CheckStoredStatistics(TDatenmodul1 &store, const LeagueCopy &copy)
{
    // Each season's rows and letzteBerechnung row (of several, the last) from the copy.
    std::map<int, TDatenmodul1::LastCalculation> last;
    if (const CopiedTable *table = copy.find(LeagueTable::letzteBerechnung)) {
        for (qsizetype row = 0; row < table->rowCount(); ++row) {
            const QString season = table->value(row, 0).toString();
            // Rows for anything but a season year are skipped, so toInt() below works on a checked
            // text.
            if (!isSeasonYear(season))
                continue;
            // A later row for the same season overwrites both fields. The season counts as
            // calculated when its date cell holds some text; the date itself is not interpreted.
            TDatenmodul1::LastCalculation &entry = last[season.toInt()];
            entry.matchday = number(table->value(row, 1));
            entry.calculated = !table->value(row, 2).toString().isEmpty();
        }
    }
    std::vector<SeasonCheck> checks;
    // Grows in step with `checks`, so index i means the same season in both and in the calculated
    // results.
    std::vector<SeasonModel> models;
    for (const int year : copy.seasons) {
        const CopiedTable *table = copy.find(LeagueTable::Season, year);
        std::vector<SeasonTableRow> rows(static_cast<std::size_t>(table->rowCount()));
        for (qsizetype r = 0; r < table->rowCount(); ++r) {
            SeasonTableRow &row = rows[static_cast<std::size_t>(r)];
            // Matches the numbering copy() gave the season, whose rows are already sorted and
            // numbered from 1.
            row.lftNr = r + 1;
            row.spielerNr = number(table->value(r, 1));
            // Array index 0 is match day 1, which stands in column 2 behind lftNr and Spielernr.
            // An empty cell becomes 0 points.
            for (int day = 0; day < kMatchdays; ++day)
                row.points[static_cast<std::size_t>(day)] = number(table->value(r, day + 2));
        }
        SeasonCheck check;
        check.season = seasonName(year);
        check.calculated = last[year].calculated;
        // Added before the model is built, so a season whose model fails still has an entry to
        // carry the message.
        checks.push_back(check);
        try {
            models.push_back(MakeSeasonModel(year, rows, last[year]));
        } catch (const Error &e) {
            checks.back().differences << e.message();
            // Later seasons cannot be calculated without this one, so the loop ends; `checks` is
            // then one entry longer than `models`.
            break;
        }
    }
    // Every season counts in the all-time places of the later ones, so all run, in order.
    std::vector<FreshStatistics> fresh;
    QString failure;
    try {
        // If this throws, `fresh` stays empty and each calculated season that has no message of
        // its own receives the failure text below.
        fresh = CalculateWithoutStoring(store, models);
    } catch (const Error &e) {
        failure = QStringLiteral("Die Berechnung ist nicht möglich: %1").arg(e.message());
    }
    for (std::size_t i = 0; i < checks.size(); ++i) {
        SeasonCheck &check = checks[i];
        // A season that was never calculated has nothing stored to compare, so even a message from
        // building its model is dropped. It still took part in the calculation for the sake of the
        // later seasons.
        if (!check.calculated) {
            check.differences.clear();
            continue;
        }
        // No result exists for this season. A message from its own model takes precedence over the
        // general failure, and storedEqualsFresh stays false.
        if (i >= fresh.size()) {
            if (check.differences.isEmpty())
                check.differences << (failure.isEmpty() ? QStringLiteral("nicht berechenbar")
                                                        : failure);
            continue;
        }
        Differences differences;
        compareSeason(copy, fresh[i], differences);
        check.storedEqualsFresh = differences.empty();
        check.differences = differences.list();
    }
    return checks;
}

} // namespace orbisk

/*
 * Gathers the stored figures of every season and player for the all-time statistics.
 * LoadAllTimeData fills the years, players and names, then has a Loader read just the parts that
 * `reads` asks for. The values are held by position, the player's in data.players and the season's
 * in data.years, not by player number or year. A season that has players but lacks its calculated
 * statistics ends the load with an error.
 */
#include "alltime/AllTimeData.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "store/LeagueReader.h"
#include "store/Schema.h"
#include "store/SeasonTables.h"

#include <QSet>

namespace orbisk {

namespace {

// Keeps references to the league and the data, so both must outlive it. The constructor indexes
// the players once; data.players must be complete by then and keep its order.
class Loader {
public:
    Loader(const LeagueReader &league, AllTimeData &data, Progress *progress)
        : m_league(league), m_data(data), m_progress(progress)
    {
        // Position of each player in the list by SpielerNr; -1 for a number without a player.
        for (std::size_t p = 0; p < data.players.size(); ++p) {
            const int nr = data.players[p].spielerNr;
            if (nr <= 0)
                continue;
            // Grows to the highest number seen and fills gaps with -1. Players numbered 3 and 1,
            // in this order, give {-1, 1, -1, 0}.
            if (static_cast<std::size_t>(nr) >= m_playerIndex.size())
                m_playerIndex.resize(static_cast<std::size_t>(nr) + 1, -1);
            m_playerIndex[static_cast<std::size_t>(nr)] = static_cast<int>(p);
        }
    }

    void readSeasonTables();
    PlayerSeasonValues readSeasonColumns(const QString &table, const char *what);
    void readCounts();

private:
    // One step per season and table read.
    void step()
    {
        if (m_progress)
            m_progress->advance();
    }
    int playerIndex(qint64 spielerNr) const
    {
        // Compared in 64 bits before the cast, so a stored number of any size ends as -1 and not
        // as a wrong index.
        if (spielerNr <= 0 || spielerNr >= static_cast<qint64>(m_playerIndex.size()))
            return -1;
        return m_playerIndex[static_cast<std::size_t>(spielerNr)];
    }
    // Whether the season table of years[s] has a row with a player; such a season needs its
    // statistics.
    bool hasPlayers(std::size_t s);
    void requireCalculated(std::size_t s, const QString &what);

    const LeagueReader &m_league;
    AllTimeData &m_data;
    Progress *m_progress;
    std::vector<int> m_playerIndex;
};

// Uses the season rows already in m_data when readSeasonTables has run, where s has the same
// meaning as in years. Otherwise it reads the season's table from the league.
bool Loader::hasPlayers(std::size_t s)
{
    if (s < m_data.seasons.size()) {
        for (const AllTimeSeasonRow &row : m_data.seasons[s].rows) {
            if (row.spielerNr > 0)
                return true;
        }
        return false;
    }
    for (const SeasonTableRow &row : m_league.ReadSeasonTable(seasonName(m_data.years[s]))) {
        if (row.spielerNr > 0)
            return true;
    }
    return false;
}

// Returns quietly for a season without players, and the caller then keeps its preset values.
void Loader::requireCalculated(std::size_t s, const QString &what)
{
    if (hasPlayers(s))
        throw Error(Error::Kind::Database, UncalculatedSeasonMessage(m_data.years[s], what));
}

void Loader::readSeasonTables()
{
    const std::map<int, int> lastMatchdays = m_league.ReadLastMatchdays();
    // The tables are used by position: tables[s] must belong to years[s].
    const std::vector<std::vector<SeasonTableRow>> tables = m_league.ReadSeasonTables(m_data.years);
    m_data.seasons.reserve(m_data.years.size());
    for (std::size_t s = 0; s < m_data.years.size(); ++s) {
        const int year = m_data.years[s];
        AllTimeSeason season;
        season.year = year;
        season.lastMatchday = LastMatchdayOf(lastMatchdays, year);
        const std::vector<SeasonTableRow> &rows = tables[s];
        season.rows.reserve(rows.size());
        for (const SeasonTableRow &row : rows) {
            AllTimeSeasonRow &target = season.rows.emplace_back();
            // Stored values are wider than the 16 bits kept here; 32768 would throw a range error
            // instead of turning negative.
            target.spielerNr = checkedNarrow<qint16>(row.spielerNr, "Spielernr");
            for (std::size_t d = 0; d < target.points.size(); ++d)
                target.points[d] = checkedNarrow<qint16>(row.points[d], "Spieltagspunkte");
        }
        m_data.seasons.push_back(std::move(season));
        step();
    }
}

PlayerSeasonValues Loader::readSeasonColumns(const QString &table, const char *what)
{
    // By year, then by player number.
    const std::map<int, std::map<qint64, qint64>> stored = m_league.ReadSeasonColumns(table);
    // Preset to 0, which stays for a player without an entry as well as for a season without a
    // column.
    PlayerSeasonValues values(m_data.players.size(), std::vector<qint32>(m_data.years.size(), 0));
    for (std::size_t s = 0; s < m_data.years.size(); ++s) {
        // Reported before the season can be skipped, so that the steps add up to AllTimeLoadSteps.
        step();
        const int year = m_data.years[s];
        const auto column = stored.find(year);
        if (column == stored.end()) {
            // A season without players has nothing to store, so no column: it reads 0.
            requireCalculated(s, QStringLiteral("die Tabelle %1 hat keine Spalte %2")
                                     .arg(table, QString::number(year)));
            continue;
        }
        for (const auto &[nr, value] : column->second) {
            // Values of a number that is not in the player list are dropped.
            const int p = playerIndex(nr);
            if (p >= 0)
                values[static_cast<std::size_t>(p)][s] = checkedNarrow<qint32>(value, what);
        }
    }
    return values;
}

void Loader::readCounts()
{
    QStringList tables;
    m_league.ListTables(tables);
    // Lower-cased here and in the lookup below, so a table is found whatever the case the database
    // reports its name in.
    QSet<QString> existing;
    for (const QString &table : std::as_const(tables))
        existing.insert(table.toLower());
    // Preset to -1, unlike the totals: it marks a player without a row that season and keeps him
    // apart from one with a stored 0.
    for (PlayerSeasonValues &values : m_data.counts)
        values.assign(m_data.players.size(), std::vector<qint32>(m_data.years.size(), -1));

    for (std::size_t s = 0; s < m_data.years.size(); ++s) {
        step();
        const QString season = seasonName(m_data.years[s]);
        const QString table = schema::playerStatsTable(season);
        if (!existing.contains(table.toLower())) {
            // A season without players: nobody has a row.
            requireCalculated(s, QStringLiteral("die Tabelle %1 fehlt").arg(table));
            continue;
        }
        // Of two rows of one player the last wins.
        for (const SiegeLetzterRow &row : m_league.ReadPlayerStatsTable(season)) {
            const int p = playerIndex(row.spielerNr);
            if (p < 0)
                continue;
            // One row supplies a value for each ranking; the ranking's traits name the column to
            // read.
            for (const AllTimeRanking ranking : allTimeRankings()) {
                const qint64 value = row.value(allTimeRankingTraits(ranking).column);
                m_data.counts[static_cast<std::size_t>(ranking)][static_cast<std::size_t>(p)][s] =
                    checkedNarrow<qint32>(value, "Statistikwert");
            }
        }
    }
}

} // namespace

QString UncalculatedSeasonMessage(int year, const QString &what)
{
    // The season stands twice in the text, and the one argument for %1 fills both places.
    return QStringLiteral("Die Saison %1 ist noch nicht berechnet (%2). Bitte zuerst "
                          "„Berechnung“ für die Saison %1 ausführen.")
        .arg(seasonCaption(year), what);
}

int AllTimeLoadSteps(int seasons, AllTimeReads reads)
{
    // Must match the calls of Loader::step. The totals count twice because points and places are
    // two tables: 20 seasons with totals and counts make 20 * (2 + 1) = 60 steps.
    return seasons *
           ((reads.totals ? 2 : 0) + (reads.counts ? 1 : 0) + (reads.seasonTables ? 1 : 0));
}

int AllTimeLoadSteps(const LeagueReader &league, AllTimeReads reads)
{
    return AllTimeLoadSteps(static_cast<int>(league.SeasonYears().size()), reads);
}

// `progress` may be null. The caller starts the phase, with AllTimeLoadSteps as its total; here it
// is only advanced.
AllTimeData LoadAllTimeData(const LeagueReader &league, AllTimeReads reads, Progress *progress)
{
    AllTimeData data;
    data.reads = reads;
    data.years = league.SeasonYears();
    for (const PlayerListEntry &player : league.ListPlayersWithNumbers())
        data.players.push_back({player.spielerNr, player.name});
    for (const AllTimePlayer &player : data.players) {
        if (player.spielerNr <= 0)
            continue;
        // Names are indexed by player number, unlike data.players; numbers without a player keep
        // an empty name.
        const auto nr = static_cast<std::size_t>(player.spielerNr);
        if (nr >= data.names.size())
            data.names.resize(nr + 1);
        data.names[nr] = player.name;
    }
    // Keeps names[0] valid even when there are no players.
    if (data.names.empty())
        data.names.resize(1);

    // Only now, as the constructor reads the player list filled above.
    Loader loader(league, data, progress);
    // The season tables first: they also tell which seasons have players.
    if (reads.seasonTables)
        loader.readSeasonTables();
    if (reads.totals) {
        data.points = loader.readSeasonColumns(schema::StatistikPunkte, "Punkte");
        data.places = loader.readSeasonColumns(schema::StatistikPlatz, "Platz");
    }
    if (reads.counts)
        loader.readCounts();
    return data;
}

} // namespace orbisk

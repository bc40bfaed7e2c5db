// Step 4: the season's points in StatistikPunkte and the all-time places in StatistikPlatz.
#include "calc/CalcSteps.h"

#include "Checked.h"
#include "Error.h"
#include "SeasonYear.h"
#include "calc/Calculation.h"
#include "rules/Ranking.h"
#include "rules/SeasonModel.h"
#include "store/Datenmodul.h"

#include <algorithm>
#include <map>

namespace orbisk::calc {

namespace {

// Each season player's total of the 34 match days, summed over every row he has.
std::vector<std::pair<qint64, qint64>> seasonTotals(const SeasonModel &model)
{
    std::map<qint64, qint64> totals;
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        if (nr <= 0)
            continue;
        qint64 &total = totals[nr];
        total += model.runningTotal(row, kMatchdays);
        checkedNarrow<qint32>(total, "Punktesumme");
    }
    return {totals.begin(), totals.end()};
}

// Every player's points summed over the seasons up to `year`, indexed by SpielerNr. The sums
// are 64-bit: a long-time member passes 16 bits after a dozen seasons, and no league can pass
// 64. A season whose table is missing is no season; each counts its rows 1 … P, as stored by
// that season's own run.
std::vector<qint64> allTimeSums(const StepInput &in, int year)
{
    std::vector<qint64> sums(1, 0);
    const StoredSeasonPoints stored = in.store.ReadAllPlayerTotals();
    std::vector<int> years = in.store.SeasonYears();
    years.erase(std::upper_bound(years.begin(), years.end(), year), years.end());
    const std::vector<std::vector<qint64>> rowPlayers =
        in.store.ReadRowPlayerNumbers(years, in.playerCount);
    for (std::size_t i = 0; i < years.size(); ++i) {
        const int y = years[i];
        in.advance(in.playerCount);
        const int column = stored.column(y);
        for (qint64 spielerNr : rowPlayers[i]) {
            const int nr = checkedNarrow<qint16>(spielerNr, "Spielernr");
            if (nr == 0)
                continue;
            if (column < 0)
                throw Error(Error::Kind::Database,
                            QStringLiteral("Die Saison %1 ist noch nicht berechnet "
                                           "(StatistikPunkte hat keine Spalte %1). Saisons "
                                           "werden aufsteigend berechnet.")
                                .arg(y));
            if (nr < 0)
                throw Error::range(QStringLiteral("Spielernr %1").arg(nr));
            if (static_cast<std::size_t>(nr) >= sums.size())
                sums.resize(static_cast<std::size_t>(nr) + 1, 0);
            sums[static_cast<std::size_t>(nr)] +=
                checkedNarrow<qint32>(stored.value(column, nr), "Punkte");
        }
    }
    return sums;
}

// In a run of every season: the earlier seasons' sums, carried along, plus this season's rows
// 1 … P, each with the points just stored for its player; which is what allTimeSums() reads
// back from the database. A season table whose rows are not numbered 1 … R (edited by hand),
// or that holds a negative Spielernr, is summed from the database as when it runs alone.
const std::vector<qint64> &runningSums(const StepInput &in,
                                       const std::vector<std::pair<qint64, qint64>> &totals)
{
    const SeasonModel &model = in.model;
    RunningSums &running = *in.running;
    ++running.seasons;
    const int rows = std::min(model.SeasonRows, in.playerCount);
    const bool regular =
        model.rowsNumberedInOrder &&
        std::all_of(model.SeasonDayPoints.begin(), model.SeasonDayPoints.begin() + rows,
                    [](const TArrayOfSmallint &r) { return r[0] >= 0; });
    if (!regular) {
        running.byPlayer = allTimeSums(in, model.year);
        return running.byPlayer;
    }
    in.advance(in.playerCount * running.seasons);
    std::vector<qint64> &sums = running.byPlayer;
    for (int row = 0; row < rows; ++row) {
        const int nr = model.playerNumber(row);
        if (nr == 0)
            continue;
        if (static_cast<std::size_t>(nr) >= sums.size())
            sums.resize(static_cast<std::size_t>(nr) + 1, 0);
        // totals holds every player of the season, ordered by SpielerNr.
        const auto total =
            std::lower_bound(totals.begin(), totals.end(), std::pair<qint64, qint64>{nr, 0},
                             [](const auto &a, const auto &b) { return a.first < b.first; });
        sums[static_cast<std::size_t>(nr)] += total->second;
    }
    return sums;
}

} // namespace

void placesAfterSeason(const StepInput &in)
{
    const std::vector<std::pair<qint64, qint64>> totals = seasonTotals(in.model);
    if (in.fresh)
        in.fresh->points = totals;
    else
        in.store.StorePointsAfterSeason(totals);

    const std::vector<qint64> sums =
        in.running ? runningSums(in, totals) : allTimeSums(in, in.model.year);
    // Ties share the better place; a player without positive points has none (0).
    TArrayOfSmallint places(sums.size(), 0);
    for (std::size_t nr = 1; nr < sums.size(); ++nr) {
        in.advance();
        if (sums[nr] > 0)
            places[nr] = checkedNarrow<qint16>(SeasonRank(sums, nr), "Platz");
    }
    if (!in.fresh) {
        in.store.StorePlaceAfterSeason(places, in.playerNumbers);
        return;
    }
    // As StorePlaceAfterSeason writes them: each player of Spieler with a slot.
    std::vector<qint64> players = in.playerNumbers;
    std::sort(players.begin(), players.end());
    for (const qint64 nr : players) {
        if (nr >= 1 && nr < static_cast<qint64>(places.size()))
            in.fresh->places.emplace_back(
                nr, checkedNarrow<quint8>(places[static_cast<std::size_t>(nr)], "Platz"));
    }
}

} // namespace orbisk::calc

/*
 * Runs the five calculation steps over a season and decides where their results go. A step gets a
 * StepInput and hands its day lists and counters to the store methods there, which write at once
 * when a step runs alone and collect in GatheredPlayerStats in a whole run. A whole run writes the
 * collected tables after step 3, before steps 4 and 5. A run over several seasons passes one
 * RunningSums from season to season, so the seasons must come in ascending order. With a
 * FreshStatistics set, the same steps fill that structure and the collected lists are never
 * written.
 */
#include "calc/Calculation.h"

#include "Checked.h"
#include "Error.h"
#include "PlayerLimit.h"
#include "SeasonYear.h"
#include "calc/CalcSteps.h"
#include "season/LoadSeason.h"
#include "store/Datenmodul.h"

#include <algorithm>

namespace orbisk {

namespace calc {

// Reads Spieler once, so that a run over several seasons can share the result. Callers must keep
// it alive while a StepInput made from it is in use, since that only refers to the number list.
PlayerFigures readPlayerFigures(TDatenmodul1 &store)
{
    PlayerFigures figures;
    figures.numbers = store.PlayerNumbers();
    // Each number indexes the per-player lists.
    for (const qint64 nr : figures.numbers)
        checkedNarrow<qint32>(nr, "SpielerNr");
    // The count is checked before it is narrowed to int.
    checkPlayerCount(static_cast<qsizetype>(figures.numbers.size()));
    figures.playerCount = static_cast<int>(figures.numbers.size());
    // One more than the highest number, so that this number is itself a valid index: a highest
    // number of 57 gives 58 slots, 0 to 57.
    figures.playerSlots = HighestPlayerNumberOf(figures.numbers) + 1;
    return figures;
}

// The season is switched before the match day check, so a range error leaves the store on the new
// season unless the caller holds a CurrentSeasonGuard. The result refers to the store, model and
// player numbers instead of copying them, and starts with `gathered` and `fresh` unset, which
// means writing at once.
StepInput prepareSteps(TDatenmodul1 &store, const SeasonModel &model, Progress *progress,
                       const PlayerFigures &players, RunningSums *running)
{
    store.setCurrentSeasonTable(model.season);
    if (model.LastMatchday > kMatchdays)
        throw Error::range(QStringLiteral("letzter Spieltag %1 der Saison %2 (höchstens %3)")
                               .arg(QString::number(model.LastMatchday), model.season,
                                    QString::number(kMatchdays)));
    return StepInput{store,
                     model,
                     progress,
                     model.LastMatchday,
                     players.playerSlots,
                     players.playerCount,
                     players.numbers,
                     running};
}

// At least one slot is made even for a count of 0 or less, so the list is never empty.
PlayerValues::PlayerValues(int slotCount, const char *what)
    : m_values(static_cast<std::size_t>(std::max(slotCount, 1)), 0), m_what(what)
{
}

int PlayerValues::get(int spielerNr) const
{
    return checkedAt(m_values, spielerNr, m_what);
}

// Both the index and the value are checked, under the name given at construction, which tells the
// failing counter. add() comes through here too, so a counter at 32767 raises an error on the next
// add.
void PlayerValues::set(int spielerNr, qint64 value)
{
    checkedAt(m_values, spielerNr, m_what) = checkedNarrow<qint16>(value, m_what);
}

void GatheredPlayerStats::write(TDatenmodul1 &store) const
{
    // Only pointers to the collected lists are passed on; they stay valid because `lists` is not
    // changed during the call.
    TDatenmodul1::PlayerStatLists pointers;
    for (const auto &[stat, list] : lists)
        pointers.emplace_back(stat, &list);
    store.ReplaceSeasonStatistics(winners, losers, pointers);
}

void StepInput::startStatistics() const
{
    // Tested before `gathered`, because a run that stores nothing sets both and must not even
    // store the calculation date.
    if (fresh)
        return;
    if (gathered)
        store.StoreCalculationDate();
    else
        store.ResetStatisticTables();
}

void StepInput::storeDayLists(std::vector<DayListEntry> winners,
                              std::vector<DayListEntry> losers) const
{
    if (gathered) {
        gathered->winners = std::move(winners);
        gathered->losers = std::move(losers);
        return;
    }
    store.AddDayWinners(winners);
    store.AddDayLosers(losers);
}

void StepInput::storePlayerStats(
    std::initializer_list<std::pair<PlayerStat, const PlayerValues *>> values, bool addsRows) const
{
    // The lists are copied here, because the counters may be locals of the step and gone before
    // write() runs. `addsRows` has no effect in this case, as the rows are written complete later.
    if (gathered) {
        for (const auto &[stat, value] : values)
            gathered->lists.emplace_back(stat, value->list());
        return;
    }
    // Written before the step returns, so pointers to its counters are enough.
    TDatenmodul1::PlayerStatLists lists;
    for (const auto &[stat, value] : values)
        lists.emplace_back(stat, &value->list());
    store.WritePlayerStats(lists, addsRows);
}

// Keeps its own copy of the season name, to be made before anything switches the season.
CurrentSeasonGuard::CurrentSeasonGuard(TDatenmodul1 &store)
    : m_store(store), m_season(store.CurrentSeasonTable())
{
}

CurrentSeasonGuard::~CurrentSeasonGuard()
{
    if (m_season.isEmpty())
        return;
    try {
        m_store.setCurrentSeasonTable(m_season);
    } catch (const Error &) {
        // It was a valid season when remembered; nothing better to do in a destructor.
    }
}

} // namespace calc

namespace {

// Starts a progress phase and finishes it however the work ends, so a failure's message does
// not land on a half-drawn progress line.
class ProgressPhase {
public:
    ProgressPhase(Progress *progress, int total, const QString &text) : m_progress(progress)
    {
        if (m_progress)
            m_progress->start(total, text);
    }
    ~ProgressPhase()
    {
        if (m_progress)
            m_progress->finish();
    }
    // A copy would finish the same phase a second time.
    ProgressPhase(const ProgressPhase &) = delete;
    ProgressPhase &operator=(const ProgressPhase &) = delete;

private:
    Progress *m_progress;
};

// Runs one step alone in its own transaction.
template <typename Step>
void runStep(TDatenmodul1 &store, const SeasonModel &model, Progress *progress, Step step)
{
    // Reading the players and checking the model come before the transaction, so a failure there
    // has nothing to undo. If the step throws, commit() is not reached.
    const calc::PlayerFigures players = calc::readPlayerFigures(store);
    const calc::StepInput in = calc::prepareSteps(store, model, progress, players);
    TDatenmodul1::Transaction transaction(store);
    step(in);
    transaction.commit();
}

// `running` carries the all-time sums through a run of every season (nullptr: this season runs
// alone and reads what the earlier seasons stored).
CalculationResult runCalculation(TDatenmodul1 &store, const SeasonModel &model, Progress *progress,
                                 const QString &text, const calc::PlayerFigures &players,
                                 calc::RunningSums *running)
{
    calc::StepInput in = calc::prepareSteps(store, model, progress, players, running);
    // Declared before the transaction and so destroyed after it: on failure the transaction ends
    // first, then the progress phase.
    ProgressPhase phase(progress, CalculationSteps(model.SeasonRows, in.playerCount), text);
    TDatenmodul1::Transaction transaction(store);
    // The season's statistic tables are written once steps 1 to 3 have counted.
    calc::GatheredPlayerStats gathered;
    in.gathered = &gathered;
    calc::dayWinners(in);
    calc::standingCounts(in);
    calc::seasonRecords(in);
    // Until here the day lists and counters exist only in memory; writing them inside the
    // transaction keeps them together with the results of steps 4 and 5.
    gathered.write(store);
    calc::placesAfterSeason(in);
    calc::seasonWinner(in);

    CalculationResult result;
    result.year = model.year;
    result.rows = model.SeasonRows;
    result.lastMatchday = model.LastMatchday;
    // Read back from what step 5 stored, while the transaction is still open; the call also fills
    // in the leader's points.
    result.winner = store.ReadSeasonWinner(model.season, result.leaderPoints);
    transaction.commit();
    return result;
}

} // namespace

void CalcDayWinners(TDatenmodul1 &store, const SeasonModel &model, Progress *progress)
{
    runStep(store, model, progress, calc::dayWinners);
}

void CalcStandingCounts(TDatenmodul1 &store, const SeasonModel &model, Progress *progress)
{
    runStep(store, model, progress, calc::standingCounts);
}

void CalcSeasonRecords(TDatenmodul1 &store, const SeasonModel &model, Progress *progress)
{
    runStep(store, model, progress, calc::seasonRecords);
}

void CalcPlacesAfterSeason(TDatenmodul1 &store, const SeasonModel &model, Progress *progress)
{
    runStep(store, model, progress, calc::placesAfterSeason);
}

void CalcSeasonWinner(TDatenmodul1 &store, const SeasonModel &model)
{
    runStep(store, model, nullptr, calc::seasonWinner);
}

int CalculationSteps(int seasonRows, int playerCount)
{
    // Calculated in 64 bits so that the product cannot overflow before the check. 20 rows and 25
    // players give 1400 + 50 + 236 = 1686.
    return checkedNarrow<int>(70 * qint64{seasonRows} + 2 * qint64{playerCount} + 236,
                              "Fortschritt");
}

CalculationResult RunCalculation(TDatenmodul1 &store, const SeasonModel &model, Progress *progress)
{
    // Without running sums, step 4 adds up the earlier seasons from the database.
    return runCalculation(store, model, progress,
                          QStringLiteral("Berechnung %1").arg(seasonCaption(model.year)),
                          calc::readPlayerFigures(store), nullptr);
}

CalculationResult CalculateSeason(TDatenmodul1 &store, int year, Progress *progress)
{
    // Made before loading, so that the season is restored whether loading or calculating fails.
    const calc::CurrentSeasonGuard restore(store);
    const SeasonModel model = LoadSeason(store, year);
    return RunCalculation(store, model, progress);
}

std::vector<CalculationResult> RunAllCalculations(TDatenmodul1 &store, Progress *progress)
{
    const calc::CurrentSeasonGuard restore(store);
    // The transaction of each season joins this one, so a failure in the third season also undoes
    // the first two. It ends before the guard above restores the season.
    TDatenmodul1::Transaction transaction(store);
    const std::vector<int> years = store.SeasonYears();
    std::vector<CalculationResult> results;
    // Spieler does not change during the run.
    const calc::PlayerFigures players =
        years.empty() ? calc::PlayerFigures{} : calc::readPlayerFigures(store);
    // Shared by every pass of the loop: step 4 adds each season to what the earlier passes left
    // here.
    calc::RunningSums running;
    for (std::size_t i = 0; i < years.size(); ++i) {
        const SeasonModel model = LoadSeason(store, years[i]);
        results.push_back(runCalculation(store, model, progress,
                                         QStringLiteral("Berechnung %1 (%2/%3)")
                                             .arg(seasonCaption(years[i]), QString::number(i + 1),
                                                  QString::number(years.size())),
                                         players, &running));
    }
    transaction.commit();
    return results;
}

std::vector<FreshStatistics> CalculateWithoutStoring(TDatenmodul1 &store,
                                                     const std::vector<SeasonModel> &models)
{
    // Needed although nothing is written, because prepareSteps switches the store's current season
    // for each model.
    const calc::CurrentSeasonGuard restore(store);
    const calc::PlayerFigures players =
        models.empty() ? calc::PlayerFigures{} : calc::readPlayerFigures(store);
    calc::RunningSums running;
    std::vector<FreshStatistics> results;
    for (const SeasonModel &model : models) {
        FreshStatistics fresh;
        fresh.year = model.year;
        calc::GatheredPlayerStats gathered;
        calc::StepInput in = calc::prepareSteps(store, model, nullptr, players, &running);
        in.gathered = &gathered;
        // With both set, the day lists and counters land in `gathered`, while step 4 puts its
        // points and places straight into `fresh`.
        in.fresh = &fresh;
        calc::dayWinners(in);
        calc::standingCounts(in);
        calc::seasonRecords(in);
        calc::placesAfterSeason(in);
        calc::seasonWinner(in);
        fresh.winners = std::move(gathered.winners);
        fresh.losers = std::move(gathered.losers);
        fresh.lists = std::move(gathered.lists);
        // The Siege_Letzter rows are the season players' who have a slot in the lists.
        for (int row = 0; row < model.SeasonRows; ++row) {
            const int nr = model.playerNumber(row);
            // Slot 0 belongs to no player, and a number at or above playerSlots has no value in
            // the lists; 58 slots admit 1 to 57.
            if (nr >= 1 && nr < players.playerSlots)
                fresh.statPlayers.push_back(nr);
        }
        // Sorted first, because std::unique drops only neighbouring duplicates: 7, 3, 7 becomes 3,
        // 7, 7 and then 3, 7.
        std::sort(fresh.statPlayers.begin(), fresh.statPlayers.end());
        fresh.statPlayers.erase(std::unique(fresh.statPlayers.begin(), fresh.statPlayers.end()),
                                fresh.statPlayers.end());
        results.push_back(std::move(fresh));
    }
    return results;
}

} // namespace orbisk

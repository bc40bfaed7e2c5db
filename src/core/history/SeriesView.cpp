/*
 * Turns match days into runs of consecutive days per player and kind, and those into ranked grids
 * or day-by-day events. Each season is first reduced to one byte per row and day, with a bit for
 * each kind. The seasons are walked in list order, which must be oldest first, with one open run
 * per player and kind that survives a season's end and closes on an unmarked day. FindRuns gathers
 * closed runs for the grids; RunEventsOfSeason walks the earlier seasons and replays the wanted
 * one by day. Enum value, bit position and RunKinds index are the same number.
 */
#include "history/SeriesView.h"

#include "Parallel.h"
#include "rules/DayLists.h"
#include "rules/DayStandings.h"

#include <algorithm>
#include <queue>

namespace orbisk {

namespace {

constexpr int kTopRuns = 25;

using Marks = unsigned char;

// Fuehrung has the enum value 3, so its bit is 1 << 3 = 8. Marks holds eight bits; a ninth kind
// would need a wider type.
Marks bit(RunKind kind)
{
    return static_cast<Marks>(1u << static_cast<unsigned>(kind));
}

bool listed(const DayList &list, int spielerNr)
{
    // The first 0 ends the list, and numbers after it do not count. A list without a 0 is read to
    // its end.
    for (const qint32 nr : list) {
        if (nr == 0)
            return false;
        if (nr == spielerNr)
            return true;
    }
    return false;
}

// The marks of every row on every played match day: entry row × days + (d − 1).
std::vector<Marks> seasonMarks(const SeasonModel &model)
{
    const int days = model.playedMatchdays();
    const int rows = model.SeasonRows;
    std::vector<Marks> marks(static_cast<std::size_t>(rows) * static_cast<std::size_t>(days), 0);
    // Without rows the scores below would be empty and *half would read past them.
    if (rows == 0)
        return marks;
    const std::vector<DayStanding> standings = SeasonStandings(model, days);
    for (int d = 1; d <= days; ++d) {
        const DayList winners = FindDayWinners(model, d);
        const DayList losers = FindDayLosers(model, d);
        // Fewer than n / 2 scored more exactly when the score reaches the one at sorted position
        // (n − 1) / 2, highest first.
        std::vector<int> scores = DayPointsColumn(model, d);
        // With five rows and scores 9 7 5 3 1 this is position 2, score 5: two players scored
        // more, fewer than 2.5. With four rows and 9 7 5 3 it is position 1, score 7, and the
        // player with 5 stays out.
        const auto half = scores.begin() + (rows - 1) / 2;
        std::nth_element(scores.begin(), half, scores.end(), std::greater<>());
        const int upperHalf = *half;
        const DayStanding &table = standings[static_cast<std::size_t>(d - 1)];
        for (int row = 0; row < rows; ++row) {
            const auto r = static_cast<std::size_t>(row);
            const int nr = model.playerNumber(row);
            Marks m = 0;
            if (listed(winners, nr))
                m |= bit(RunKind::Tagessiege);
            // Set for whoever is not in the losers' list, so an empty list marks every row.
            if (!listed(losers, nr))
                m |= bit(RunKind::NichtLetzter);
            // nth_element has reordered the scores, so their positions no longer match the rows
            // and the points come from the model again.
            if (model.dayPoints(row, d) >= upperHalf)
                m |= bit(RunKind::ObereHaelfte);
            if (table.leading[r])
                m |= bit(RunKind::Fuehrung);
            if (table.last[r])
                m |= bit(RunKind::Letzter);
            if (table.paying[r])
                m |= bit(RunKind::Zahlender);
            // With 10 days, row 2 on day 4 lands at 2 × 10 + 3 = 23. scanSeason relies on a row's
            // days lying side by side.
            marks[r * static_cast<std::size_t>(days) + static_cast<std::size_t>(d - 1)] = m;
        }
    }
    return marks;
}

// The runs of one player of one kind as the match days pass.
struct OpenDayRun {
    DayRun run;
    // Marked from `first` to `last`, `days` match days in one season.
    void extend(int spielerNr, MatchdayRef first, MatchdayRef last, int days)
    {
        // Length 0 means that no run is open, so only then are the player and the first day set. A
        // run over days 8 to 10 that goes on with days 1 and 2 of the next season keeps its first
        // day and grows from 3 to 5.
        if (run.length == 0) {
            run.spielerNr = spielerNr;
            run.first = first;
        }
        run.length += days;
        run.last = last;
    }
    template <typename Finish> void close(const Finish &finish, std::size_t kind)
    {
        // Callers close without asking whether a run is open, so an empty one must stop here and
        // not reach `finish`.
        if (run.length == 0)
            return;
        finish(kind, run);
        run = DayRun();
    }
};

// Where a kind's finished runs go: all of them, or only those that can still be among the
// longest, judged by the 25th longest length seen so far.
class RunSink {
public:
    explicit RunSink(bool all) : m_all(all) {}
    void add(const DayRun &run)
    {
        if (m_all) {
            m_runs.push_back(run);
            return;
        }
        // The heap's top is the shortest of the 25 longest so far and can only rise, so a shorter
        // run is out for good. One just as long stays, because ties at the 25th length are listed.
        if (m_top.size() == kTopRuns && run.length < m_top.top())
            return;
        // Runs taken early stay even when longer ones push their lengths off the heap; seriesGrid
        // drops them later.
        m_runs.push_back(run);
        m_top.push(run.length);
        if (m_top.size() > kTopRuns)
            m_top.pop();
    }
    // Moves the runs out, so it is called once, after the last add.
    std::vector<DayRun> take() { return std::move(m_runs); }

private:
    bool m_all;
    std::vector<DayRun> m_runs;
    std::priority_queue<int, std::vector<int>, std::greater<>> m_top;
};

// Takes the runs by value because it works on them in place: find the 25th length, drop what is
// shorter, sort, then number the rest.
Grid seriesGrid(const RunKindTraits &traits, std::vector<DayRun> runs, const PlayerNames &names)
{
    Grid grid = MakeNamedRowsGrid(traits.grid, {45, 160, 50, 90, 90, 70}, 1, 1);
    grid.columnAlignment = {Grid::Align::Center, Grid::Align::Left};
    AppendHeaderRow(grid, {QStringLiteral("Platz"), QString::fromUtf8(traits.caption),
                           QStringLiteral("Länge"), QStringLiteral("von"), QStringLiteral("bis"),
                           QString()});
    // The 25th length: runs as long make the list too.
    int cut = 0;
    if (!runs.empty()) {
        std::vector<int> lengths(runs.size());
        std::transform(runs.begin(), runs.end(), lengths.begin(),
                       [](const DayRun &r) { return r.length; });
        // With 40 runs this is index 24. With 3 runs it is index 2, the shortest of them, so
        // nothing is dropped.
        const auto nth =
            lengths.begin() +
            std::min<std::ptrdiff_t>(kTopRuns, static_cast<std::ptrdiff_t>(runs.size())) - 1;
        std::nth_element(lengths.begin(), nth, lengths.end(), std::greater<>());
        cut = *nth;
    }
    std::erase_if(runs, [cut](const DayRun &r) { return r.length < cut; });
    std::sort(runs.begin(), runs.end(), [&names](const DayRun &a, const DayRun &b) {
        if (a.length != b.length)
            return a.length > b.length;
        if (a.first != b.first)
            return a.first < b.first;
        return names[static_cast<std::size_t>(a.spielerNr)] <
               names[static_cast<std::size_t>(b.spielerNr)];
    });
    int rank = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const DayRun &run = runs[i];
        // A new length takes its position as rank, an equal one repeats the rank before: lengths
        // 9, 7, 7, 5 get 1, 2, 2, 4.
        if (i == 0 || runs[i - 1].length != run.length)
            rank = static_cast<int>(i) + 1;
        AppendNamedRow(grid,
                       {QString::number(rank), PlayerNameOf(names, run.spielerNr),
                        QString::number(run.length), MatchdayCaption(run.first.year, run.first.day),
                        MatchdayCaption(run.last.year, run.last.day),
                        run.running ? QStringLiteral("läuft noch") : QString()});
    }
    return grid;
}

} // namespace

// The order must follow the enum, because position k is also read as the kind with value k and as
// bit 1 << k. A new kind needs an entry here, a larger kRunKinds and its mark in seasonMarks.
const std::array<RunKindTraits, kRunKinds> &RunKinds()
{
    static const std::array<RunKindTraits, kRunKinds> kinds = {{
        {RunKind::Tagessiege, "Grid_Serie_Tagessiege", "Tagessiege"},
        {RunKind::NichtLetzter, "Grid_Serie_NichtLetzter", "Nicht Tagesletzter"},
        {RunKind::ObereHaelfte, "Grid_Serie_ObereHaelfte", "Obere Hälfte"},
        {RunKind::Fuehrung, "Grid_Serie_Fuehrung", "Tabellenführer"},
        {RunKind::Letzter, "Grid_Serie_Letzter", "Tabellenletzter"},
        {RunKind::Zahlender, "Grid_Serie_Zahlender", "Zahlender Platz"},
    }};
    return kinds;
}

// The same order as the grids of BuildSeriesView, since both go through RunKinds.
QStringList SeriesGrids()
{
    QStringList grids;
    for (const RunKindTraits &traits : RunKinds())
        grids << QString::fromLatin1(traits.grid);
    return grids;
}

namespace {

using OpenRuns = std::vector<std::array<OpenDayRun, kRunKinds>>;

// The marks of the first `count` seasons; each season's stand alone.
std::vector<std::vector<Marks>> marksOfSeasons(const HistoryData &history, std::size_t count)
{
    std::vector<std::vector<Marks>> marks(count);
    // The vector has its full size beforehand and each call writes its own element, so the calls
    // change nothing they share.
    ForEachInParallel(count, [&](std::size_t s) { marks[s] = seasonMarks(history.seasons[s]); });
    return marks;
}

// Goes through one season with match days a player at a time: each stretch of marked days
// extends the player's run, an unmarked day ends it, and so does a season without his row.
// `finish(k, run)` takes each run that ends.
template <typename Finish>
void scanSeason(const SeasonModel &model, const std::vector<Marks> &marks, const PlayerNames &names,
                int spielerNr, OpenRuns &open, const Finish &finish)
{
    // Has to be above 0: in a season without match days a missing row would still end the player's
    // runs, so callers leave such seasons out.
    const int days = model.playedMatchdays();
    const std::vector<int> rows = ListedRows(model, names);
    // The SpielerNr is the index into names, rows and open, which must therefore be as long as
    // names. 0 is no player; as the argument it selects everybody.
    for (std::size_t nr = 1; nr < names.size(); ++nr) {
        if (spielerNr != 0 && static_cast<int>(nr) != spielerNr)
            continue;
        const int row = rows[nr];
        std::array<OpenDayRun, kRunKinds> &current = open[nr];
        if (row < 0) {
            for (std::size_t k = 0; k < kRunKinds; ++k)
                current[k].close(finish, k);
            continue;
        }
        const Marks *dayMarks =
            marks.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(days);
        for (std::size_t k = 0; k < kRunKinds; ++k) {
            const Marks m = static_cast<Marks>(1u << k);
            // Each stretch of marked days at once.
            for (int d = 0; d < days;) {
                if (!(dayMarks[d] & m)) {
                    // A run left open by the season before ends here when day 1 is unmarked. The
                    // loop below skips the rest of the gap.
                    current[k].close(finish, k);
                    while (d < days && !(dayMarks[d] & m))
                        ++d;
                    continue;
                }
                const int first = d;
                while (d < days && (dayMarks[d] & m))
                    ++d;
                // `first` counts from 0 and d stands one past the stretch, so marks at indexes 2
                // to 4 give first = 2, d = 5: days 3 to 5, length 3. A stretch that reaches the
                // season's end is not closed, so the next season can extend it.
                current[k].extend(static_cast<int>(nr), {model.year, first + 1}, {model.year, d},
                                  d - first);
            }
        }
    }
}

// How many of these lengths (ascending) are at least `length`.
int atLeast(const std::vector<int> &lengths, int length)
{
    // With 2, 3, 3, 5 and length 3 the bound is index 1, which leaves 4 − 1 = 3.
    return static_cast<int>(lengths.end() -
                            std::lower_bound(lengths.begin(), lengths.end(), length));
}

} // namespace

std::array<std::vector<DayRun>, kRunKinds> FindRuns(const HistoryData &history,
                                                    const PlayerNames &names, int spielerNr)
{
    // For a single player each sink keeps every run; for the whole league it holds back those that
    // cannot reach the list.
    std::vector<RunSink> sinks(kRunKinds, RunSink(spielerNr != 0));
    // The newest imported match day: a run reaching it is still going.
    MatchdayRef newest;
    // The last season with match days wins, so seasons without any at the end of the list do not
    // move it.
    for (const SeasonModel &model : history.seasons) {
        if (model.playedMatchdays() > 0)
            newest = {model.year, model.playedMatchdays()};
    }
    const auto finish = [&](std::size_t k, DayRun run) {
        run.running = run.last == newest;
        sinks[k].add(run);
    };
    const std::vector<std::vector<Marks>> marks = marksOfSeasons(history, history.seasons.size());
    OpenRuns open(names.size());
    for (std::size_t s = 0; s < history.seasons.size(); ++s) {
        // A season played by nobody breaks nothing.
        if (history.seasons[s].playedMatchdays() > 0)
            scanSeason(history.seasons[s], marks[s], names, spielerNr, open, finish);
    }
    // Runs still open here reach the newest match day. Without this pass, which has to come before
    // take, the result would lack them.
    for (auto &player : open) {
        for (std::size_t k = 0; k < kRunKinds; ++k)
            player[k].close(finish, k);
    }
    std::array<std::vector<DayRun>, kRunKinds> runs;
    for (std::size_t k = 0; k < kRunKinds; ++k)
        runs[k] = sinks[k].take();
    return runs;
}

std::vector<std::vector<RunEvent>> RunEventsOfSeason(const HistoryData &history,
                                                     const PlayerNames &names, int year)
{
    const auto season =
        std::find_if(history.seasons.begin(), history.seasons.end(),
                     [year](const SeasonModel &model) { return model.year == year; });
    if (season == history.seasons.end())
        return {};
    const auto target = static_cast<std::size_t>(season - history.seasons.begin());
    // Later seasons play no part, so a year's events stay the same when newer seasons are added.
    const std::vector<std::vector<Marks>> marks = marksOfSeasons(history, target + 1);

    // How many runs ended before the season, by length, and the runs still open.
    std::array<std::vector<int>, kRunKinds> endedBefore;
    const auto finishBefore = [&](std::size_t k, const DayRun &run) {
        std::vector<int> &counts = endedBefore[k];
        const auto length = static_cast<std::size_t>(run.length);
        if (counts.size() <= length)
            counts.resize(length + 1, 0);
        ++counts[length];
    };
    // Not closed after the loop, unlike in FindRuns: runs open at the end of the earlier seasons
    // go on into the target season with the length they have.
    OpenRuns open(names.size());
    for (std::size_t s = 0; s < target; ++s) {
        if (history.seasons[s].playedMatchdays() > 0)
            scanSeason(history.seasons[s], marks[s], names, 0, open, finishBefore);
    }
    // From the longest down: entry n counts the runs at least n long.
    for (std::vector<int> &counts : endedBefore) {
        // Lengths 2, 2 and 5 give 0 0 2 0 0 1, which becomes 3 3 3 1 1 1: one run is at least 3
        // long. Going downwards matters, as each entry adds the finished sum above it.
        for (std::size_t n = counts.size(); n-- > 1;)
            counts[n - 1] += counts[n];
    }
    const auto atLeastBefore = [&](std::size_t k, int length) {
        const auto n = static_cast<std::size_t>(std::max(length, 0));
        // A length past the end is longer than every run that ended earlier, hence 0.
        return n < endedBefore[k].size() ? endedBefore[k][n] : 0;
    };
    // Runs ended in the season, ascending lengths: few.
    std::array<std::vector<int>, kRunKinds> endedInSeason;

    // The season a day at a time; after each day, the runs that entered the top 25 or ended.
    const SeasonModel &model = *season;
    const int days = model.playedMatchdays();
    const std::vector<int> rows = ListedRows(model, names);
    const std::vector<Marks> &targetMarks = marks[target];
    std::vector<std::vector<RunEvent>> events(static_cast<std::size_t>(days));
    for (int d = 1; d <= days; ++d) {
        std::array<std::vector<DayRun>, kRunKinds> ended;
        const auto endToday = [&](std::size_t k, const DayRun &run) { ended[k].push_back(run); };
        for (std::size_t nr = 1; nr < names.size(); ++nr) {
            const int row = rows[nr];
            // A player without a row has no marks, so his open runs end on day 1.
            const Marks m =
                row < 0
                    ? 0
                    : targetMarks[static_cast<std::size_t>(row) * static_cast<std::size_t>(days) +
                                  static_cast<std::size_t>(d - 1)];
            for (std::size_t k = 0; k < kRunKinds; ++k) {
                // All players are moved on by the day before any run is judged below, because the
                // counts compare runs as they stand on the same day.
                if (m & (1u << k))
                    open[nr][k].extend(static_cast<int>(nr), {year, d}, {year, d}, 1);
                else
                    open[nr][k].close(endToday, k);
            }
        }
        std::vector<RunEvent> &today = events[static_cast<std::size_t>(d - 1)];
        for (std::size_t k = 0; k < kRunKinds; ++k) {
            // Runs that ended today have to be in endedInSeason before the judging, since both
            // counts below include them. Inserting at upper_bound keeps the lengths ascending, as
            // atLeast needs.
            for (const DayRun &run : ended[k])
                endedInSeason[k].insert(
                    std::upper_bound(endedInSeason[k].begin(), endedInSeason[k].end(), run.length),
                    run.length);
            std::vector<int> openLengths;
            for (const auto &player : open) {
                if (player[k].run.length > 0)
                    openLengths.push_back(player[k].run.length);
            }
            std::sort(openLengths.begin(), openLengths.end());
            // Runs at least this long after the day, and the day before (when every open run
            // was a day shorter and those ended today were still open, as long as now).
            const auto now = [&](int length) {
                return atLeastBefore(k, length) + atLeast(endedInSeason[k], length) +
                       atLeast(openLengths, length);
            };
            // An open run of 5 was 4 the day before, so at least 4 then means at least 5 now,
            // hence length + 1. A run that began today has length 1 and drops out.
            const auto before = [&](int length) {
                return atLeastBefore(k, length) + atLeast(endedInSeason[k], length) +
                       atLeast(openLengths, length + 1);
            };
            // Among the 25 longest on its own: fewer than 25 other runs as long.
            const auto topNow = [&](int length) { return now(length) - 1 < kTopRuns; };
            // Ties count differently here than in the grid: with 30 runs of length 4 and none
            // longer, the grid lists all 30, but each has 29 others as long and fails topNow.
            std::vector<RunEvent> found;
            const auto add = [&](bool hasEnded, const DayRun &run) {
                // now(length + 1) counts the longer runs, so three longer ones make rank 4,
                // however many share the length.
                found.push_back({RunKinds()[k].kind,
                                 hasEnded,
                                 run.length,
                                 now(run.length + 1) + 1,
                                 {run.spielerNr}});
            };
            for (const auto &player : open) {
                const DayRun &run = player[k].run;
                // The run was a day shorter yesterday. One of 2 days counts as new; one of 7 is
                // new only if at least 25 others were 6 or longer yesterday. Without this last
                // test a long run would be reported every day it grows.
                if (run.length >= 2 && topNow(run.length) &&
                    (run.length - 1 < 2 || before(run.length - 1) - 1 >= kTopRuns))
                    add(false, run);
            }
            for (const DayRun &run : ended[k]) {
                // No look at the day before: an ended run is reported whenever its final length is
                // among the longest.
                if (run.length >= 2 && topNow(run.length))
                    add(true, run);
            }
            // One event for runs as long: entered first, longest first, names alphabetical.
            std::sort(found.begin(), found.end(), [&](const RunEvent &a, const RunEvent &b) {
                if (a.ended != b.ended)
                    return !a.ended;
                if (a.length != b.length)
                    return a.length > b.length;
                return names[static_cast<std::size_t>(a.players.front())] <
                       names[static_cast<std::size_t>(b.players.front())];
            });
            // The sort has put equal lengths side by side, so comparing with the last event is
            // enough. The kind is compared because `today` still holds the events of the kinds
            // before. Merged runs have the same rank, which depends on the length alone.
            for (RunEvent &event : found) {
                if (!today.empty() && today.back().kind == event.kind &&
                    today.back().ended == event.ended && today.back().length == event.length)
                    today.back().players.push_back(event.players.front());
                else
                    today.push_back(std::move(event));
            }
        }
    }
    return events;
}

View BuildSeriesView(const HistoryData &history, const PlayerNames &names)
{
    // Without a player number some of these runs can be too short for the list; seriesGrid cuts
    // them.
    std::array<std::vector<DayRun>, kRunKinds> runs = FindRuns(history, names);
    View view;
    for (std::size_t k = 0; k < kRunKinds; ++k)
        view.grids.push_back(seriesGrid(RunKinds()[k], std::move(runs[k]), names));
    return view;
}

} // namespace orbisk

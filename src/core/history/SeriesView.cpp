#include "history/SeriesView.h"

#include "rules/DayLists.h"
#include "rules/DayStandings.h"

#include <algorithm>
#include <queue>

namespace orbisk {

namespace {

constexpr int kTopRuns = 25;

using Marks = unsigned char;

Marks bit(RunKind kind)
{
    return static_cast<Marks>(1u << static_cast<unsigned>(kind));
}

bool listed(const DayList &list, int spielerNr)
{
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
    if (rows == 0)
        return marks;
    const std::vector<DayStanding> standings = SeasonStandings(model, days);
    for (int d = 1; d <= days; ++d) {
        const DayList winners = FindDayWinners(model, d);
        const DayList losers = FindDayLosers(model, d);
        // Fewer than n / 2 scored more exactly when the score reaches the one at sorted position
        // (n − 1) / 2, highest first.
        std::vector<int> scores = DayPointsColumn(model, d);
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
            if (!listed(losers, nr))
                m |= bit(RunKind::NichtLetzter);
            if (model.dayPoints(row, d) >= upperHalf)
                m |= bit(RunKind::ObereHaelfte);
            if (table.leading[r])
                m |= bit(RunKind::Fuehrung);
            if (table.last[r])
                m |= bit(RunKind::Letzter);
            if (table.paying[r])
                m |= bit(RunKind::Zahlender);
            marks[r * static_cast<std::size_t>(days) + static_cast<std::size_t>(d - 1)] = m;
        }
    }
    return marks;
}

// The runs of one player of one kind as the match days pass.
struct OpenDayRun {
    DayRun run;
    void extend(int spielerNr, MatchdayRef day)
    {
        if (run.length == 0) {
            run.spielerNr = spielerNr;
            run.first = day;
        }
        ++run.length;
        run.last = day;
    }
    template <typename Sink> void close(Sink &sink, MatchdayRef newest)
    {
        if (run.length == 0)
            return;
        run.running = run.last == newest;
        sink.add(run);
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
        if (m_top.size() == kTopRuns && run.length < m_top.top())
            return;
        m_runs.push_back(run);
        m_top.push(run.length);
        if (m_top.size() > kTopRuns)
            m_top.pop();
    }
    std::vector<DayRun> take() { return std::move(m_runs); }

private:
    bool m_all;
    std::vector<DayRun> m_runs;
    std::priority_queue<int, std::vector<int>, std::greater<>> m_top;
};

bool before(MatchdayRef a, MatchdayRef b)
{
    return a.year != b.year ? a.year < b.year : a.day < b.day;
}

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
        if (!(a.first == b.first))
            return before(a.first, b.first);
        return names[static_cast<std::size_t>(a.spielerNr)] <
               names[static_cast<std::size_t>(b.spielerNr)];
    });
    int rank = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const DayRun &run = runs[i];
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

QStringList SeriesGrids()
{
    QStringList grids;
    for (const RunKindTraits &traits : RunKinds())
        grids << QString::fromLatin1(traits.grid);
    return grids;
}

std::array<std::vector<DayRun>, kRunKinds> FindRuns(const HistoryData &history,
                                                    const PlayerNames &names, int spielerNr)
{
    std::vector<RunSink> sinks(kRunKinds, RunSink(spielerNr != 0));
    // The newest imported match day: a run reaching it is still going.
    MatchdayRef newest;
    for (const SeasonModel &model : history.seasons) {
        if (model.playedMatchdays() > 0)
            newest = {model.year, model.playedMatchdays()};
    }
    std::vector<std::array<OpenDayRun, kRunKinds>> open(names.size());
    for (const SeasonModel &model : history.seasons) {
        const int days = model.playedMatchdays();
        if (days == 0)
            continue; // played by nobody: breaks nothing
        const std::vector<Marks> marks = seasonMarks(model);
        const std::vector<int> rows = ListedRows(model, names);
        for (std::size_t nr = 1; nr < names.size(); ++nr) {
            if (spielerNr != 0 && static_cast<int>(nr) != spielerNr)
                continue;
            const int row = rows[nr];
            for (std::size_t k = 0; k < kRunKinds; ++k) {
                OpenDayRun &current = open[nr][k];
                if (row < 0) {
                    current.close(sinks[k], newest);
                    continue;
                }
                const Marks m = static_cast<Marks>(1u << k);
                for (int d = 1; d <= days; ++d) {
                    const std::size_t at =
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(days) +
                        static_cast<std::size_t>(d - 1);
                    if (marks[at] & m)
                        current.extend(static_cast<int>(nr), {model.year, d});
                    else
                        current.close(sinks[k], newest);
                }
            }
        }
    }
    for (auto &player : open) {
        for (std::size_t k = 0; k < kRunKinds; ++k)
            player[k].close(sinks[k], newest);
    }
    std::array<std::vector<DayRun>, kRunKinds> runs;
    for (std::size_t k = 0; k < kRunKinds; ++k)
        runs[k] = sinks[k].take();
    return runs;
}

View BuildSeriesView(const HistoryData &history, const PlayerNames &names)
{
    std::array<std::vector<DayRun>, kRunKinds> runs = FindRuns(history, names);
    View view;
    for (std::size_t k = 0; k < kRunKinds; ++k)
        view.grids.push_back(seriesGrid(RunKinds()[k], std::move(runs[k]), names));
    return view;
}

} // namespace orbisk

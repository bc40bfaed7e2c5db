#include "history/HistoryData.h"

#include "Error.h"
#include "SeasonYear.h"
#include "Types.h"
#include "season/LoadSeason.h"

namespace orbisk {

HistoryData LoadHistory(const LeagueReader &league, Progress *progress)
{
    HistoryData data;
    const std::map<int, int> lastMatchdays = league.ReadLastMatchdays();
    const std::vector<int> years = league.SeasonYears();
    data.seasons.reserve(years.size());
    for (const int year : years) {
        SeasonModel &model = data.seasons.emplace_back(
            SeasonFromRows(year, league.ReadSeasonTable(seasonName(year))));
        const auto last = lastMatchdays.find(year);
        model.LastMatchday = last == lastMatchdays.end() ? 0 : last->second;
        if (model.LastMatchday < 0 || model.LastMatchday > kMatchdays)
            throw Error::range(QStringLiteral("letzter Spieltag %1 der Saison %2 (erlaubt 0 … %3)")
                                   .arg(model.LastMatchday)
                                   .arg(seasonCaption(year))
                                   .arg(kMatchdays));
        if (progress)
            progress->advance();
    }
    return data;
}

int HistoryLoadSteps(const LeagueReader &league)
{
    return static_cast<int>(league.SeasonYears().size());
}

bool IsListedPlayer(const PlayerNames &names, int spielerNr)
{
    return spielerNr > 0 && !PlayerNameOf(names, spielerNr).isEmpty();
}

std::vector<int> ListedRows(const SeasonModel &model, const PlayerNames &names)
{
    std::vector<int> rows(names.size(), -1);
    for (int row = 0; row < model.SeasonRows; ++row) {
        const int nr = model.playerNumber(row);
        if (IsListedPlayer(names, nr) && rows[static_cast<std::size_t>(nr)] < 0)
            rows[static_cast<std::size_t>(nr)] = row;
    }
    return rows;
}

QString MatchdayCaption(int year, int matchday)
{
    return QStringLiteral("%1 %2.").arg(seasonCaption(year)).arg(matchday);
}

} // namespace orbisk

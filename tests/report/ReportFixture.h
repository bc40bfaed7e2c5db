#pragma once

#include "TestLeague.h"

#include "report/MatchdayReport.h"
#include "season/LoadSeason.h"

namespace orbisk::test {

// The report of one match day, read as `bericht` reads it.
inline MatchdayReport reportOf(TestLeague &league, int year, int matchday)
{
    const SeasonModel model = ReadSeason(league.store(), year);
    return ReadMatchdayReport(league.store(), model, league.store().PlayerDisplayNames(), matchday);
}

// The news other than the runs of "Serien", which small leagues make on most days.
inline QStringList newsBesidesRuns(const MatchdayReport &report)
{
    QStringList news;
    for (const QString &item : report.news) {
        if (!item.startsWith(QStringLiteral("Serie ")))
            news << item;
    }
    return news;
}

inline QStringList namesOf(const std::vector<ReportScore> &scores)
{
    QStringList names;
    for (const ReportScore &s : scores)
        names << s.name;
    return names;
}

} // namespace orbisk::test

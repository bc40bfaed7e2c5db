#pragma once

#include "grid/NamedRows.h"
#include "history/SeriesView.h"
#include "rules/SeasonModel.h"
#include "store/LeagueReader.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace orbisk {

// A member with a number of points: a day winner or loser with the day's score, a member whose
// running total is a repdigit with that total.
struct ReportScore {
    int spielerNr = 0;
    QString name; // display name
    int punkte = 0;
};

// One member's line of the running table after the day.
struct ReportTableRow {
    int platz = 0;             // equal totals share the better place
    std::optional<int> vorher; // his place after the day before; none on day 1
    int spielerNr = 0;
    QString name;        // display name
    int punkte = 0;      // running total after the day
    int tagespunkte = 0; // the day's points
    bool zahlt = false;  // on a paying place after the day
};

// The highest and lowest day score of the match days seen so far: the day winners' and the
// day losers' score, on the days that have winners or losers.
struct DayScoreMarks {
    std::optional<int> best;
    std::optional<int> worst;

    // Adds match day `matchday` of the season.
    void addDay(const SeasonModel &model, int matchday);
    // Adds every imported match day of the season.
    void addSeason(const SeasonModel &model);
    // Adds the marks of other match days.
    void add(const DayScoreMarks &other);
};

// One match day's report: what the league's group chat hears after the day.
struct MatchdayReport {
    int year = 0;
    int matchday = 0;
    int lastMatchday = 0;               // the season's last imported match day
    int members = 0;                    // every row of the season table
    std::vector<ReportScore> winners;   // the calculation's day winners, at most five
    std::vector<ReportScore> losers;    // likewise the day losers
    std::vector<ReportTableRow> table;  // every listed member, by place, then by name
    std::vector<ReportScore> payers;    // on a paying place after the day, in table order
    std::vector<ReportScore> repdigits; // a repdigit running total after the day, table order
    QStringList news;                   // "Meldungen", whole German sentences

    QString season() const; // "2024"
};

// The season's match day a report is about: `requested`, or without it the last imported one.
// A season without an imported match day, or a day outside 1 … its last imported one, is an
// Error (Input) in one German line.
int ReportMatchday(const SeasonModel &model, std::optional<int> requested);

// What earlier match days tell a season's reports: the league's marks before the season, and
// for each of its match days (entry d − 1) what the day did to the longest runs of "Serien".
struct ReportBackground {
    DayScoreMarks leagueBefore;
    std::vector<std::vector<RunEvent>> runEvents;
};

// The background of season `year` from the league's history (seasons after `year` are not
// looked at), or read from the league's season tables up to it (calculated or not).
ReportBackground ReportBackgroundOf(const HistoryData &history, const PlayerNames &names, int year);
ReportBackground ReadReportBackground(const LeagueReader &league, const PlayerNames &names,
                                      int year);

// The report of one imported match day from the season in memory (extremes need not be
// computed) and its background. Only players of Spieler are listed, but every row counts in
// places, winners, losers and payers.
MatchdayReport BuildMatchdayReport(const SeasonModel &model, const PlayerNames &names,
                                   const ReportBackground &background, int matchday);
// The report of every imported match day, day 1 first.
std::vector<MatchdayReport> BuildSeasonReports(const SeasonModel &model, const PlayerNames &names,
                                               const ReportBackground &background);

// The two above with the background read from `league`.
MatchdayReport ReadMatchdayReport(const LeagueReader &league, const SeasonModel &model,
                                  const PlayerNames &names, int matchday);
std::vector<MatchdayReport> ReadSeasonReports(const LeagueReader &league, const SeasonModel &model,
                                              const PlayerNames &names);

} // namespace orbisk

#pragma once

#include "report/MatchdayReport.h"

#include <QString>

namespace orbisk {

// The most characters a chat message of the report has.
inline constexpr int kReportTextLimit = 1500;

// The report as plain lines for a chat message, at most kReportTextLimit characters (an umlaut
// counts as one): the day's winners and losers by their full names, the top of the table by
// surname with each one's move, the payers, and the news. What does not fit is summed up as
// "… und N weitere".
QString ReportText(const MatchdayReport &report);

// The report's content as one JSON object: season, spieltag, tagessieger, tagesletzter,
// tabelle, zahlende, schnapszahlen, meldungen.
QString ReportJson(const MatchdayReport &report);

// The title of the report: "Spieltag 12 · Saison 2024/25".
QString ReportTitle(const MatchdayReport &report);
// A place's move since the day before: "↑2", "↓1", "=", or empty on day 1.
QString MoveText(const ReportTableRow &row);
// "Anna Berg mit 87 Punkten", "Anna Berg und Uwe Groß mit je 87 Punkten", or "keiner".
QString DayScoreText(const std::vector<ReportScore> &scores);

} // namespace orbisk

/*
 * Turns a season's scores into one report per match day: ranked table, day winners and losers,
 * payers, and German news lines. The parts meet in buildReport, which takes places and totals from
 * precomputed standings and then adds news by comparing the day with marks from strictly earlier
 * days. Those marks have two sources: earlier seasons, held in the background that a season's
 * reports share, and the season's own days before the reported one, gathered anew for each report.
 * The single-day entry points check the day first; the season ones walk the played days and
 * compute the standings once.
 */
#include "report/MatchdayReport.h"

#include "Error.h"
#include "SeasonYear.h"
#include "report/ReportWords.h"
#include "rules/DayLists.h"
#include "rules/DayStandings.h"
#include "rules/Ranking.h"
#include "rules/Repdigit.h"
#include "season/LoadSeason.h"

#include <algorithm>
#include <map>

namespace orbisk {

namespace {

// The listed players of a day list, each with the day's score.
std::vector<ReportScore> listed(const DayList &list, int points, const PlayerNames &names)
{
    // Players without a name are left out, so the result can be empty although the day has winners
    // or losers. That is why addRecordNews tests the list as well as the mark.
    std::vector<ReportScore> scores;
    for (const qint32 nr : list) {
        // The used entries of a day list end at the first 0.
        if (nr == 0)
            break;
        const QString name = PlayerNameOf(names, nr);
        if (!name.isEmpty())
            scores.push_back({nr, name, points});
    }
    return scores;
}

QStringList namesOf(const std::vector<ReportScore> &scores)
{
    QStringList list;
    for (const ReportScore &s : scores)
        list << s.name;
    return list;
}

// "Neuer Ligarekord: Anna Berg holt 187 Punkte, den besten Tageswert der Liga (bisher 180)."
QString recordNews(const char *kind, const std::vector<ReportScore> &holders, int points,
                   const char *mark, const char *scope, int before)
{
    // Several holders take the plural verb and "je": "holen je 187 Punkte" instead of "holt 187
    // Punkte".
    const bool several = holders.size() > 1;
    return QStringLiteral("%1: %2 %3 %4%5, den %6 Tageswert der %7 (bisher %8).")
        .arg(QString::fromUtf8(kind), JoinNames(namesOf(holders)),
             several ? QStringLiteral("holen") : QStringLiteral("holt"),
             several ? QStringLiteral("je ") : QString(), PointsText(points),
             QString::fromUtf8(mark), QString::fromUtf8(scope), QString::number(before));
}

void addRecordNews(MatchdayReport &report, const SeasonModel &model,
                   const DayScoreMarks &leagueBefore, const DayScoreMarks &seasonBefore)
{
    // Marks of this day alone; a side stays empty when the day has no winners or no losers, and
    // then no record is reported for it.
    DayScoreMarks today;
    today.addDay(model, report.matchday);
    if (today.best && !report.winners.empty()) {
        const int top = *today.best;
        // A league record hides the season record, so one score gives at most one line. Equalling
        // a mark is not a record: with a league best of 180 and a season best of 170, 187 is a
        // league record, but 180 is only a season record ("bisher 170"). Without earlier days
        // there is no mark to beat, so a season's first day cannot set a season record.
        if (leagueBefore.best && top > *leagueBefore.best)
            report.news << recordNews("Neuer Ligarekord", report.winners, top, "besten", "Liga",
                                      *leagueBefore.best);
        else if (seasonBefore.best && top > *seasonBefore.best)
            report.news << recordNews("Neuer Saisonrekord", report.winners, top, "besten", "Saison",
                                      *seasonBefore.best);
    }
    // The same choice for the low end, with the comparisons turned round: the score must lie below
    // the old mark.
    if (today.worst && !report.losers.empty()) {
        const int low = *today.worst;
        if (leagueBefore.worst && low < *leagueBefore.worst)
            report.news << recordNews("Neuer Negativrekord", report.losers, low, "schlechtesten",
                                      "Liga", *leagueBefore.worst);
        else if (seasonBefore.worst && low < *seasonBefore.worst)
            report.news << recordNews("Neuer Saisontiefstwert", report.losers, low, "schlechtesten",
                                      "Saison", *seasonBefore.worst);
    }
}

void addLeaderNews(MatchdayReport &report)
{
    // Reads the leaders off the front of the table, so the table must already be sorted by place.
    std::vector<ReportScore> leaders;
    bool changed = false;
    for (const ReportTableRow &row : report.table) {
        if (row.platz != 1)
            break;
        leaders.push_back({row.spielerNr, row.name, row.punkte});
        // One leader who was not first the day before makes it news, and then all leaders are
        // named. If A led alone and B draws level, both appear; if A and B shared the lead and B
        // drops back, A was already first and nothing is reported. On day 1 there is no earlier
        // place, hence no news.
        changed = changed || (row.vorher && *row.vorher != 1);
    }
    if (!changed)
        return;
    // There is at least one leader here, since only the loop over leaders sets the flag. The first
    // one's total stands for all, as a shared place means equal totals.
    const int points = leaders.front().punkte;
    if (leaders.size() == 1)
        report.news << QStringLiteral("Neuer Tabellenführer: %1 mit %2.")
                           .arg(leaders.front().name, PointsDative(points));
    else
        report.news << QStringLiteral("Neue Tabellenführung: %1 mit je %2.")
                           .arg(JoinNames(namesOf(leaders)), PointsDative(points));
}

// "Serie „Tagessiege“: Anna Berg, 5 Spieltage in Folge – Platz 3 der längsten Serien der
// Liga." / "Serie „Tagessiege“ gerissen: Anna Berg nach 5 Spieltagen – Platz 3 …"
QString runNews(const RunEvent &event, const PlayerNames &names)
{
    // A young league's runs are often as long as many others: three names and the count.
    constexpr qsizetype kNamed = 3;
    QStringList holders;
    for (const int nr : event.players)
        holders << PlayerNameOf(names, nr);
    // The list is cut only from five names on, so the rest is at least two and the plural
    // "weitere" fits: four holders are all named, five become three names and "2 weitere".
    if (holders.size() > kNamed + 1) {
        const qsizetype more = holders.size() - kNamed;
        holders = holders.mid(0, kNamed);
        holders << QStringLiteral("%1 weitere").arg(more);
    }
    // The kind's numeric value is the index into RunKinds(), so the two orders must agree.
    const QString kind =
        QString::fromUtf8(RunKinds()[static_cast<std::size_t>(event.kind)].caption);
    const QString each = event.players.size() > 1 ? QStringLiteral("je ") : QString();
    const QString place = QStringLiteral("Platz %1 der längsten Serien der Liga.").arg(event.rank);
    if (event.ended)
        return QStringLiteral("Serie „%1“ gerissen: %2 nach %3%4 Spieltagen – %5")
            .arg(kind, JoinNames(holders), each, QString::number(event.length), place);
    return QStringLiteral("Serie „%1“: %2, %3%4 Spieltage in Folge – %5")
        .arg(kind, JoinNames(holders), each, QString::number(event.length), place);
}

} // namespace

void DayScoreMarks::addDay(const SeasonModel &model, int matchday)
{
    // Only a day that has winners (losers) has a winners' (losers') score.
    if (FindDayWinners(model, matchday)[0] != 0) {
        // The first day that counts sets the mark, and later days can only raise it. Starting from
        // an empty optional instead of 0 keeps "no day yet" apart from a real score of 0.
        const int top = DayMax(model, matchday);
        best = best ? std::max(*best, top) : top;
    }
    if (FindDayLosers(model, matchday)[0] != 0) {
        const int low = DayMin(model, matchday);
        worst = worst ? std::min(*worst, low) : low;
    }
}

void DayScoreMarks::add(const DayScoreMarks &other)
{
    // An empty side of the other marks changes nothing here, so marks can be merged in any order.
    if (other.best)
        best = best ? std::max(*best, *other.best) : *other.best;
    if (other.worst)
        worst = worst ? std::min(*worst, *other.worst) : *other.worst;
}

void DayScoreMarks::addSeason(const SeasonModel &model)
{
    for (int day = 1; day <= model.playedMatchdays(); ++day)
        addDay(model, day);
}

QString MatchdayReport::season() const
{
    return QString::number(year);
}

int ReportMatchday(const SeasonModel &model, std::optional<int> requested)
{
    const int played = model.playedMatchdays();
    const QString season = seasonCaption(model.year);
    // Tested before the requested day, so a season without match days gives this message whatever
    // day was asked for.
    if (played == 0)
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Die Saison %1 hat noch keinen importierten Spieltag.").arg(season));
    if (!requested)
        return played;
    // A day that no season has gets a different message from one that is merely not imported yet.
    // Past both checks the result lies between 1 and the last played day, which the indexing by
    // day - 1 in buildReport relies on.
    if (*requested < 1 || *requested > kMatchdays)
        throw Error(Error::Kind::Input,
                    QStringLiteral("Einen %1. Spieltag gibt es nicht; eine Saison hat die "
                                   "Spieltage 1 bis %2.")
                        .arg(*requested)
                        .arg(kMatchdays));
    if (*requested > played)
        throw Error(Error::Kind::Input,
                    QStringLiteral("Der %1. Spieltag der Saison %2 ist noch nicht importiert; "
                                   "der letzte ist der %3.")
                        .arg(QString::number(*requested), season, QString::number(played)));
    return *requested;
}

ReportBackground ReadReportBackground(const LeagueReader &league, const PlayerNames &names,
                                      int year)
{
    return ReportBackgroundOf(LoadHistory(league, nullptr, year), names, year);
}

ReportBackground ReportBackgroundOf(const HistoryData &history, const PlayerNames &names, int year)
{
    ReportBackground background;
    for (const SeasonModel &model : history.seasons) {
        // The season itself is skipped although the history may hold it: its marks would include
        // days after the reported one. buildReport adds just the days before.
        if (model.year < year)
            background.leagueBefore.addSeason(model);
    }
    background.runEvents = RunEventsOfSeason(history, names, year);
    return background;
}

namespace {

// The report of imported match day `day` with the season's table after each day up to it at
// least, by the calculation's own rule.
MatchdayReport buildReport(const SeasonModel &model, const PlayerNames &names,
                           const ReportBackground &background, int day,
                           const std::vector<DayStanding> &standings)
{
    // Needs `day` from 1 to the last played day and at least `day` entries in the standings;
    // neither is checked here.
    MatchdayReport report;
    report.year = model.year;
    report.matchday = day;
    report.lastMatchday = model.playedMatchdays();
    report.members = model.SeasonRows;

    // The day's maximum is passed even when nobody won; the list is then empty and the number goes
    // unused.
    report.winners = listed(FindDayWinners(model, day), DayMax(model, day), names);
    report.losers = listed(FindDayLosers(model, day), DayMin(model, day), names);

    // The table after the day and the day before.
    const DayStanding &today = standings[static_cast<std::size_t>(day - 1)];
    // Standings are indexed by season row, so the row number links a player to place, total and
    // paying flag. Places were given out over all rows, and a row without a name is only left out
    // of the listing: if it holds place 2 alone, the table shows 1 and then 3.
    for (int row = 0; row < model.SeasonRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const int nr = model.playerNumber(row);
        const QString name = PlayerNameOf(names, nr);
        if (name.isEmpty())
            continue;
        ReportTableRow line;
        line.platz = today.places[r];
        // Entry day - 2 is the day before, since entry 0 is day 1. On day 1 the field stays empty,
        // which later means "no move" and not "unchanged".
        if (day > 1)
            line.vorher = standings[static_cast<std::size_t>(day - 2)].places[r];
        line.spielerNr = nr;
        line.name = name;
        line.punkte = today.totals[r];
        line.tagespunkte = model.dayPoints(row, day);
        line.zahlt = today.paying[r];
        report.table.push_back(line);
    }
    // Members sharing a place are ordered by name, and the stable sort keeps row order for equal
    // names. addLeaderNews and the lists filled below depend on this order.
    std::stable_sort(report.table.begin(), report.table.end(),
                     [](const ReportTableRow &a, const ReportTableRow &b) {
                         if (a.platz != b.platz)
                             return a.platz < b.platz;
                         return a.name < b.name;
                     });
    for (const ReportTableRow &line : report.table) {
        if (line.zahlt)
            report.payers.push_back({line.spielerNr, line.name, line.punkte});
        if (IsRepdigit(line.punkte))
            report.repdigits.push_back({line.spielerNr, line.name, line.punkte});
    }

    // Stops short of the reported day; with it included, the day's score would be compared with
    // itself and could never be a record.
    DayScoreMarks seasonBefore;
    for (int earlier = 1; earlier < day; ++earlier)
        seasonBefore.addDay(model, earlier);
    // The season's earlier days count for the league too. With 180 before the season and 185 on
    // day 3, a 183 on day 4 is no league record.
    DayScoreMarks leagueUntilToday = background.leagueBefore;
    leagueUntilToday.add(seasonBefore);
    addRecordNews(report, model, leagueUntilToday, seasonBefore);
    addLeaderNews(report);
    // News is appended in the order records, lead, repdigits, runs. ReportText shows the front of
    // the list, so what is added last is the first to be dropped from a long message.
    for (const ReportScore &s : report.repdigits)
        report.news
            << QStringLiteral("Schnapszahl: %1 steht bei %2.").arg(s.name, PointsDative(s.punkte));
    // The background may hold fewer days than the season; a day beyond its end simply gets no run
    // news.
    if (static_cast<std::size_t>(day) <= background.runEvents.size()) {
        for (const RunEvent &event : background.runEvents[static_cast<std::size_t>(day - 1)])
            report.news << runNews(event, names);
    }
    return report;
}

} // namespace

MatchdayReport BuildMatchdayReport(const SeasonModel &model, const PlayerNames &names,
                                   const ReportBackground &background, int matchday)
{
    // Throws for a day that cannot be reported before any standings are computed.
    const int day = ReportMatchday(model, matchday);
    return buildReport(model, names, background, day, SeasonStandings(model, day));
}

std::vector<MatchdayReport> BuildSeasonReports(const SeasonModel &model, const PlayerNames &names,
                                               const ReportBackground &background)
{
    // The table after every day once for all the reports.
    const std::vector<DayStanding> standings = SeasonStandings(model, model.playedMatchdays());
    std::vector<MatchdayReport> reports;
    // ReportMatchday is not called here: without a played match day the loop does not run and the
    // list is empty.
    for (int day = 1; day <= model.playedMatchdays(); ++day)
        reports.push_back(buildReport(model, names, background, day, standings));
    return reports;
}

MatchdayReport ReadMatchdayReport(const LeagueReader &league, const SeasonModel &model,
                                  const PlayerNames &names, int matchday)
{
    ReportMatchday(model, matchday); // a wrong day fails before the league is read
    return BuildMatchdayReport(model, names, ReadReportBackground(league, names, model.year),
                               matchday);
}

std::vector<MatchdayReport> ReadSeasonReports(const LeagueReader &league, const SeasonModel &model,
                                              const PlayerNames &names)
{
    return BuildSeasonReports(model, names, ReadReportBackground(league, names, model.year));
}

} // namespace orbisk

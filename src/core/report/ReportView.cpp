/*
 * Turns matchday reports into a View of text labels and grids. Both public builders go through
 * appendReport, which adds one set of labels and one grid to the view passed in; a single report
 * uses the bare names, while several reports share a view by giving each its own name suffix.
 * Winners, losers, payers and repdigits arrive ready in the report, so the code here only formats
 * and colours them.
 */
#include "report/ReportView.h"

#include "grid/NamedRows.h"
#include "report/ReportText.h"
#include "report/ReportWords.h"

namespace orbisk {

namespace {

bool contains(const std::vector<ReportScore> &scores, int spielerNr)
{
    for (const ReportScore &s : scores) {
        if (s.spielerNr == spielerNr)
            return true;
    }
    return false;
}

// Gives the caption followed by the joined names, or by "keiner" when the list is empty. With
// points set, Anna at 222 and Uwe at 333 read "Anna (222) und Uwe (333)".
QString listLine(const char *caption, const std::vector<ReportScore> &scores, bool points)
{
    QStringList items;
    for (const ReportScore &s : scores)
        items << (points ? QStringLiteral("%1 (%2)").arg(s.name, QString::number(s.punkte))
                         : s.name);
    return QString::fromUtf8(caption) +
           (items.isEmpty() ? QStringLiteral("keiner") : JoinNames(items));
}

void appendReport(View &view, const MatchdayReport &report, const QString &suffix)
{
    const QStringList &names = ReportLabelNames();
    // Texts are paired with names by index, so this list must keep the order and length of
    // ReportLabelNames.
    const QStringList texts{ReportTitle(report),
                            QStringLiteral("Tagessieg: ") + DayScoreText(report.winners),
                            QStringLiteral("Letzter: ") + DayScoreText(report.losers),
                            listLine("Zahlende: ", report.payers, false),
                            listLine("Schnapszahlen: ", report.repdigits, true),
                            report.news.join(QLatin1Char('\n'))};
    for (qsizetype i = 0; i < names.size(); ++i)
        view.labels.push_back({names[i] + suffix, texts[i]});

    Grid grid = MakeNamedRowsGrid("Grid_Bericht", {35, 160, 60, 45, 45, 50}, 1, 1);
    grid.name += suffix;
    AppendHeaderRow(grid, {QStringLiteral("Pl."), QStringLiteral("Name"), QStringLiteral("Punkte"),
                           QStringLiteral("Tag"), QStringLiteral("±"), QStringLiteral("Zahlt")});
    grid.columnAlignment = {Grid::Align::Right, Grid::Align::Left,   Grid::Align::Right,
                            Grid::Align::Right, Grid::Align::Center, Grid::Align::Center};
    const colours::Palette palette;
    for (const ReportTableRow &row : report.table) {
        AppendNamedRow(grid, {QString::number(row.platz), row.name, QString::number(row.punkte),
                              QString::number(row.tagespunkte), MoveText(row),
                              row.zahlt ? QStringLiteral("ja") : QString()});
        std::vector<GridCell> &cells = grid.rows.back();
        // Column 3 holds the day's points. Winners are checked first, so a player in both lists
        // gets lime.
        if (contains(report.winners, row.spielerNr))
            cells[3].colour = palette.lime;
        else if (contains(report.losers, row.spielerNr))
            cells[3].colour = palette.red;
        // Column 2 is the running total, so one row can carry this colour and a day colour.
        if (contains(report.repdigits, row.spielerNr))
            cells[2].colour = palette.yellow;
    }
    view.grids.push_back(std::move(grid));
}

} // namespace

const QStringList &ReportLabelNames()
{
    static const QStringList names{
        QStringLiteral("lbSpieltag"),      QStringLiteral("lbTagessieger"),
        QStringLiteral("lbTagesletzter"),  QStringLiteral("lbZahlende"),
        QStringLiteral("lbSchnapszahlen"), QStringLiteral("lbMeldungen")};
    return names;
}

View ReportView(const MatchdayReport &report)
{
    View view;
    view.season = report.season();
    appendReport(view, report, QString());
    return view;
}

View ReportsView(const std::vector<MatchdayReport> &reports)
{
    View view;
    for (const MatchdayReport &report : reports) {
        // The last report's season stays; an empty list leaves the default.
        view.season = report.season();
        // The day is padded to two digits: match day 3 gives "lbSpieltag_03" and
        // "Grid_Bericht_03".
        appendReport(view, report,
                     QStringLiteral("_%1").arg(report.matchday, 2, 10, QLatin1Char('0')));
    }
    return view;
}

} // namespace orbisk

/*
 * Renders a finished report as a chat message of limited length and as JSON. For the message,
 * ReportText first writes everything but the table's tail, then repeatedly takes one item away
 * through shrink and writes the whole text again until it fits, with a hard cut as the last
 * resort. The table's short names are made once and stay parallel to the table rows, so a row
 * index serves both. The JSON is assembled from string templates and is not shortened.
 */
#include "report/ReportText.h"

#include "SeasonYear.h"
#include "report/ReportWords.h"

#include <algorithm>

namespace orbisk {

namespace {

// How much of the long lists a text holds.
struct TextShape {
    // Starting values: the table begins at ten rows, while ReportText sets the other two to the
    // report's full counts.
    int tableRows = 10;
    int payers = 0;
    int news = 0;
};

QString restText(int left)
{
    return left > 0 ? QStringLiteral(" … und %1 weitere").arg(left) : QString();
}

QString tableLine(const MatchdayReport &report, const QStringList &shortNames, int count)
{
    QStringList items;
    // The shape may ask for more rows than the table has; the smaller number keeps both indexes in
    // range and the rest count from going negative.
    const int shown = std::min(count, static_cast<int>(report.table.size()));
    for (int i = 0; i < shown; ++i) {
        const ReportTableRow &row = report.table[static_cast<std::size_t>(i)];
        QString item =
            QStringLiteral("%1. %2 %3")
                .arg(QString::number(row.platz), shortNames[i], QString::number(row.punkte));
        const QString move = MoveText(row);
        if (!move.isEmpty())
            item += QStringLiteral(" (%1)").arg(move);
        items << item;
    }
    return QStringLiteral("Tabelle: ") + items.join(QStringLiteral(", ")) +
           restText(static_cast<int>(report.table.size()) - shown);
}

QString payersLine(const MatchdayReport &report, const QStringList &shortNames, int count)
{
    if (report.payers.empty())
        return {};
    // The payers' short names are those of their table rows.
    QStringList names;
    const int shown = std::min(count, static_cast<int>(report.payers.size()));
    for (int i = 0; i < shown; ++i) {
        const ReportScore &payer = report.payers[static_cast<std::size_t>(i)];
        // Payers carry only number and full name, so the player number leads to the table row,
        // whose index gives the short name.
        for (std::size_t r = 0; r < report.table.size(); ++r) {
            if (report.table[r].spielerNr == payer.spielerNr) {
                names << shortNames[static_cast<qsizetype>(r)];
                break;
            }
        }
    }
    const int left = static_cast<int>(report.payers.size()) - shown;
    // A cut list is joined by commas alone because the rest text brings its own "und"; a complete
    // list leaves the joining to JoinNames.
    return QStringLiteral("Zahlende: ") +
           (left > 0 ? names.join(QStringLiteral(", ")) + restText(left) : JoinNames(names));
}

QString textOf(const MatchdayReport &report, const QStringList &shortNames, const TextShape &shape)
{
    QStringList lines;
    lines << ReportTitle(report);
    lines << QStringLiteral("Tagessieg: ") + DayScoreText(report.winners);
    lines << QStringLiteral("Letzter: ") + DayScoreText(report.losers);
    if (!report.table.empty())
        lines << tableLine(report, shortNames, shape.tableRows);
    const QString payers = payersLine(report, shortNames, shape.payers);
    if (!payers.isEmpty())
        lines << payers;
    for (int i = 0; i < shape.news && i < report.news.size(); ++i)
        lines << report.news[i];
    // Also appears when no news line is left at all, so the reader still learns how many there
    // were.
    if (shape.news < report.news.size())
        lines << QStringLiteral("… und %1 weitere Meldungen").arg(report.news.size() - shape.news);
    return lines.join(QLatin1Char('\n'));
}

// Makes the shape smaller by one step; false when nothing is left to leave out.
bool shrink(TextShape &shape)
{
    // The order decides what is given up first: table down to 5 rows, payers to 5, all news, then
    // table and payers down to 1. With 10 rows, 8 payers and 4 news lines that is 5 + 3 + 4 + 4 +
    // 4 = 20 steps. A step may leave the text unchanged, as going from 10 to 9 does for a table of
    // 7; the caller just goes on.
    if (shape.tableRows > 5)
        --shape.tableRows;
    else if (shape.payers > 5)
        --shape.payers;
    else if (shape.news > 0)
        --shape.news;
    else if (shape.tableRows > 1)
        --shape.tableRows;
    else if (shape.payers > 1)
        --shape.payers;
    else
        return false;
    return true;
}

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

QString scoresJson(const std::vector<ReportScore> &scores)
{
    QStringList items;
    // Both values go in with one arg call, so a "%2" inside a name stays text and is not taken for
    // a placeholder.
    for (const ReportScore &s : scores)
        items << QStringLiteral("{\"name\": %1, \"punkte\": %2}")
                     .arg(jsonString(s.name), QString::number(s.punkte));
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace

QString ReportTitle(const MatchdayReport &report)
{
    return QStringLiteral("Spieltag %1 · Saison %2")
        .arg(QString::number(report.matchday), seasonCaption(report.year));
}

QString MoveText(const ReportTableRow &row)
{
    if (!row.vorher)
        return {};
    // A smaller place is better, so the old place minus the new one is positive for a climb: from
    // 5 to 3 gives "↑2".
    const int up = *row.vorher - row.platz;
    if (up > 0)
        return QStringLiteral("↑%1").arg(up);
    if (up < 0)
        return QStringLiteral("↓%1").arg(-up);
    return QStringLiteral("=");
}

QString DayScoreText(const std::vector<ReportScore> &scores)
{
    if (scores.empty())
        return QStringLiteral("keiner");
    QStringList names;
    for (const ReportScore &s : scores)
        names << s.name;
    // The listed players share one day score, so the first one's points stand for all.
    return QStringLiteral("%1 mit %2%3")
        .arg(JoinNames(names), scores.size() > 1 ? QStringLiteral("je ") : QString(),
             PointsDative(scores.front().punkte));
}

QString ReportText(const MatchdayReport &report)
{
    QStringList displayNames;
    for (const ReportTableRow &row : report.table)
        displayNames << row.name;
    const QStringList shortNames = ShortNames(displayNames);
    TextShape shape;
    shape.payers = static_cast<int>(report.payers.size());
    shape.news = static_cast<int>(report.news.size());
    QString text = textOf(report, shortNames, shape);
    // The length is tested first, so shrink runs only while the text is too long, and the loop
    // ends once the shape can give nothing more.
    while (CharacterCount(text) > kReportTextLimit && shrink(shape))
        text = textOf(report, shortNames, shape);
    if (CharacterCount(text) > kReportTextLimit) {
        // Names so long that even the shortest form does not fit: cut at the limit.
        const QList<uint> characters = text.toUcs4();
        const auto *first = reinterpret_cast<const char32_t *>(characters.constData());
        // Cutting whole code points keeps surrogate pairs together; 1499 of them and the ellipsis
        // make 1500.
        text = QString::fromUcs4(first, kReportTextLimit - 1) + QStringLiteral("…");
    }
    return text;
}

QString ReportJson(const MatchdayReport &report)
{
    QStringList table;
    for (const ReportTableRow &row : report.table)
        table << QStringLiteral("    {\"platz\": %1, \"name\": %2, \"punkte\": %3, \"vorher\": %4}")
                     .arg(QString::number(row.platz), jsonString(row.name),
                          QString::number(row.punkte),
                          row.vorher ? QString::number(*row.vorher) : QStringLiteral("null"));
    QStringList payers;
    for (const ReportScore &payer : report.payers)
        payers << jsonString(payer.name);
    QStringList news;
    for (const QString &item : report.news)
        news << QStringLiteral("    ") + jsonString(item);
    // An empty list becomes "[]" on one line; otherwise the items, already indented, each get a
    // line, with commas between them and none after the last.
    const auto block = [](const QStringList &lines) {
        return lines.isEmpty()
                   ? QStringLiteral("[]")
                   : QStringLiteral("[\n%1\n  ]").arg(lines.join(QStringLiteral(",\n")));
    };
    return QStringLiteral("{\n  \"season\": %1,\n  \"spieltag\": %2,\n  \"tagessieger\": %3,\n"
                          "  \"tagesletzter\": %4,\n  \"tabelle\": %5,\n  \"zahlende\": [%6],\n"
                          "  \"schnapszahlen\": %7,\n  \"meldungen\": %8\n}\n")
        .arg(jsonString(report.season()), QString::number(report.matchday),
             scoresJson(report.winners), scoresJson(report.losers), block(table),
             payers.join(QStringLiteral(", ")), scoresJson(report.repdigits), block(news));
}

} // namespace orbisk

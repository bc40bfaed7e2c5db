#pragma once

#include <QRegularExpression>
#include <QString>

#include <map>
#include <vector>

namespace orbisk::test {

// A table cell as a page shows it: its text and the colour its markup gives it, written as
// `show --format json` writes colours: a colour's name, "#RRGGBB", or empty for the grid's
// fixed colour (json's null).
struct HtmlCell {
    QString text;
    QString colour;
};
using HtmlTable = std::vector<std::vector<HtmlCell>>;

inline QString HtmlUnescape(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&nbsp;"), QString(QChar(0xa0)));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The colour of a cell by the site's markup: a td is in the window colour and a th in the
// fixed colour unless a class "c-<name>", the class "fx" or a background style says otherwise.
inline QString CellColour(const QString &tag, const QString &attributes)
{
    static const QRegularExpression cls(QStringLiteral("class=\"([^\"]*)\""));
    static const QRegularExpression style(QStringLiteral("background:\\s*(#[0-9a-fA-F]{6})"));
    const QRegularExpressionMatch styled = style.match(attributes);
    if (styled.hasMatch())
        return styled.captured(1).toUpper();
    const QRegularExpressionMatch classes = cls.match(attributes);
    if (classes.hasMatch()) {
        for (const QString &name : classes.captured(1).split(QLatin1Char(' '))) {
            if (name == QLatin1String("fx"))
                return {};
            if (name.startsWith(QLatin1String("c-")))
                return name.mid(2);
        }
    }
    return tag == QLatin1String("td") ? QStringLiteral("clWindow") : QString();
}

// Every table of a page (as written, or as a browser serialises its document) by its id, the
// grid's own rows only.
inline std::map<QString, HtmlTable> ParseTables(const QString &html)
{
    static const QRegularExpression table(QStringLiteral("<table\\b([^>]*)>(.*?)</table>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression id(QStringLiteral("id=\"([^\"]*)\""));
    static const QRegularExpression row(QStringLiteral("<tr\\b([^>]*)>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<(td|th)\\b([^>]*)>(.*?)</\\1>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    std::map<QString, HtmlTable> tables;
    for (const QRegularExpressionMatch &t : table.globalMatch(html)) {
        HtmlTable rows;
        for (const QRegularExpressionMatch &r : row.globalMatch(t.captured(2))) {
            // The column titles the page adds to a grid without a header row.
            if (r.captured(1).contains(QLatin1String("class=\"cols\"")))
                continue;
            std::vector<HtmlCell> cells;
            for (const QRegularExpressionMatch &c : cell.globalMatch(r.captured(2))) {
                QString text = c.captured(3);
                text.remove(tag);
                cells.push_back({HtmlUnescape(text), CellColour(c.captured(1), c.captured(2))});
            }
            rows.push_back(std::move(cells));
        }
        tables[HtmlUnescape(id.match(t.captured(1)).captured(1))] = std::move(rows);
    }
    return tables;
}

} // namespace orbisk::test

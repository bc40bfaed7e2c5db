/*
 * Checks, parses and formats season years; parseSeasonYear and seasonName both rest on
 * isSeasonYear, while seasonCaption checks nothing.
 */
#include "SeasonYear.h"

#include "Error.h"

namespace orbisk {

bool isSeasonYear(const QString &text)
{
    // Four digits at most, so toInt below cannot overflow.
    if (text.isEmpty() || text.size() > 4 || text.front() == QLatin1Char('0'))
        return false;
    // Compares with ASCII digits, since QChar::isDigit would also accept those of other scripts.
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    const int year = text.toInt();
    return year >= kMinSeasonYear && year <= kMaxSeasonYear;
}

int parseSeasonYear(const QString &text)
{
    if (!isSeasonYear(text))
        throw Error(
            Error::Kind::Input,
            QStringLiteral("„%1“ ist kein Saisonjahr (erwartet wird ein Jahr von %2 bis %3, "
                           "zum Beispiel 2004).")
                .arg(text, QString::number(kMinSeasonYear), QString::number(kMaxSeasonYear)));
    return text.toInt();
}

QString seasonName(int year)
{
    // Goes through text so that a number meets the same check as typed input: 3000 throws.
    return QString::number(parseSeasonYear(QString::number(year)));
}

QString seasonCaption(int year)
{
    // The year in four digits and the following year's last two: "1999/00", "2004/05"; an
    // empty best or worst mark (year 0) reads "0000/01".
    const int suffix = (year + 1) % 100;
    return QStringLiteral("%1/%2")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(suffix, 2, 10, QLatin1Char('0'));
}

} // namespace orbisk

/*
 * Builds German wording for reports: joined names, point counts in singular and plural, and short
 * player names. The functions work on their arguments alone and keep no state.
 */
#include "report/ReportWords.h"

#include "store/Datenmodul.h"

#include <QHash>

namespace orbisk {

QString JoinNames(const QStringList &names)
{
    // names.back() below needs a non-empty list; an empty one gives an empty text here.
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
           names.back();
}

QString PointsText(int points)
{
    return points == 1 ? QStringLiteral("1 Punkt") : QStringLiteral("%1 Punkte").arg(points);
}

QString PointsDative(int points)
{
    return points == 1 ? QStringLiteral("1 Punkt") : QStringLiteral("%1 Punkten").arg(points);
}

QStringList ShortNames(const QStringList &displayNames)
{
    QStringList surnames;
    QHash<QString, int> uses;
    // Surnames are all counted before one is chosen, so the first of two players sharing a surname
    // is spelled out too.
    for (const QString &name : displayNames) {
        surnames << SplitPlayerName(name).surname;
        ++uses[surnames.back()];
    }
    QStringList shortNames;
    for (qsizetype i = 0; i < displayNames.size(); ++i) {
        const QString &surname = surnames[i];
        shortNames << (surname.isEmpty() || uses.value(surname) > 1 ? displayNames[i] : surname);
    }
    return shortNames;
}

int CharacterCount(const QString &text)
{
    return static_cast<int>(text.toUcs4().size());
}

} // namespace orbisk

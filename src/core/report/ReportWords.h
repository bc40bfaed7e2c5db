#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orbisk {

// "Anna", "Anna und Uwe", "Anna, Carl und Uwe".
QString JoinNames(const QStringList &names);
// "1 Punkt", "87 Punkte".
QString PointsText(int points);
// After "mit": "1 Punkt", "87 Punkten".
QString PointsDative(int points);
// How the table calls each of these members: his surname, or his display name where the surname
// is empty or shared with another of them.
QStringList ShortNames(const QStringList &displayNames);
// The number of characters as a person counts them (an umlaut is one), not UTF-16 units.
int CharacterCount(const QString &text);

} // namespace orbisk

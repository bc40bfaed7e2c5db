#pragma once

#include <QString>

namespace orbisk {

// A season is named by the year it starts in. Such a name becomes a table and column name,
// so only plain years are ever let into a statement.
inline constexpr int kMinSeasonYear = 1900;
inline constexpr int kMaxSeasonYear = 2999;

// True when the text is decimal digits without a leading zero, within the year range.
bool isSeasonYear(const QString &text);

// Returns the year, or throws Error(Input) with a message naming the text.
int parseSeasonYear(const QString &text);

// The year as a validated season name ("2004"); throws for a year outside the range.
QString seasonName(int year);

// "2004/05": the year in four digits and the following year's last two ("1999/00",
// "2099/00"; year 0, an empty mark's, "0000/01").
QString seasonCaption(int year);

} // namespace orbisk

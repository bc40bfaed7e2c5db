#pragma once

#include "grid/Grid.h"

#include <QString>

namespace orbisk {

// x rounded to the nearest integer, halves to even (12.5 → 12, 13.5 → 14).
double RoundHalfEven(double x);

// A player's line: pointer shape and size and colour by SpielerNr (colours repeat every 16
// numbers, the shape tells the groups apart; player 1 is lime). No points yet.
ChartSeries MakePlayerSeries(int spielerNr, const QString &title);

// The vertical ranges of the charts after their build, from the highest value plotted.
double PunkteAxisMax(int highestTotal);              // 100 × R(max / 100 + 0.5)
double DurchschnittAxisMax(int highestTenths);       // 10 × R(max / 100 + 0.5)
double RuckrundeAxisMax(int highestSecondHalfTotal); // 50 × R(max / 50 + 0.5)
// The lower ends of the same charts: 0 unless a value lies below 0, then the next step below the
// lowest value by the same rounding as the maximum (100 × R(min / 100 − 0.5) and so on).
double PunkteAxisMin(int lowestTotal);
double DurchschnittAxisMin(int lowestTenths);
double RuckrundeAxisMin(int lowestSecondHalfTotal);
// Rank charts run inverted from 0.9 to rows + 0.1; a season without rows gets 0.9 … 1.1.
double RankAxisMax(int rows);
inline constexpr double kRankAxisMin = 0.9;

struct AxisRange {
    double min = 0;
    double max = 0;
    bool operator==(const AxisRange &) const = default;
};

// Chart_Abstand shows either the players ahead of the paying places (0 … top, after the build)
// or those on them (bottom … 0); bt_Abstand ("Rückstand") flips between the two.
class AbstandAxis {
public:
    // From the built chart: the highest value plotted (at least 0) and the lowest (at most 0).
    static AbstandAxis fromChart(const Chart &chart);
    AbstandAxis(int abstandMax, int abstandMin) : m_max(abstandMax), m_min(abstandMin) {}

    int abstandMax() const { return m_max; }
    int abstandMin() const { return m_min; }
    bool showsLead() const { return m_showsLead; }
    AxisRange leadRange() const;    // 0 … 10 × R(AbstandMax / 10 + 0.5)
    AxisRange deficitRange() const; // 10 × R(AbstandMin / 10 − 0.5) … 0
    AxisRange range() const { return m_showsLead ? leadRange() : deficitRange(); }
    // bt_AbstandClick: switches to the other range and returns it.
    AxisRange flip();

private:
    int m_max = 0;
    int m_min = 0;
    bool m_showsLead = true;
};

// The name of bt_Abstand's chart range: "Rückstand".
QString AbstandButtonCaption();
// What bt_Abstand says while its chart shows the lead range or the deficit range.
QString AbstandRangeCaption(bool showsLead);

} // namespace orbisk

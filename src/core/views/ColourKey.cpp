/*
 * Builds the legend for a view's cell colours and looks colours up in it. ColourKey() picks the
 * legend from the descriptor: a season table by its SeasonView, the all-time totals by slug, the
 * match-day report by layout, and an empty list for the rest. MeaningOf() then searches such a
 * list.
 */
#include "views/ColourKey.h"

#include "alltime/AllTimeGrid.h"

namespace orbisk {

namespace {

std::vector<ColourMeaning> seasonKey(SeasonView view)
{
    const colours::Palette paint;
    switch (view) {
    case SeasonView::Tagespunkte:
        return {{paint.lime, QStringLiteral("Höchste Punktzahl des Spieltags")},
                {paint.red, QStringLiteral("Niedrigste Punktzahl des Spieltags")}};
    case SeasonView::Punkte:
        return {{paint.yellow, QStringLiteral("Schnapszahl")},
                {paint.lime, QStringLiteral("Tabellenführer nach dem Spieltag")},
                {paint.red, QStringLiteral("Tabellenletzter nach dem Spieltag")}};
    case SeasonView::Ruckrunde:
        return {{paint.lime, QStringLiteral("Meiste Punkte der Rückrunde bis zum Spieltag")},
                {paint.red, QStringLiteral("Wenigste Punkte der Rückrunde bis zum Spieltag")}};
    case SeasonView::TagesPktPlatz:
    case SeasonView::PunktePlatz:
    case SeasonView::RuckrundePlatz:
        return {{paint.lime, QStringLiteral("Erster Platz")},
                {paint.red, QStringLiteral("Letzter Platz")}};
    case SeasonView::Abstand:
        return {{paint.red, QStringLiteral("Zahlender Platz (Rückstand)")}};
    // Falls out of the switch to the empty key: this table has no colours to explain.
    case SeasonView::Durchschnitt:
        break;
    }
    return {};
}

// The all-time totals' bands of a thousand points, by the rule that paints them.
std::vector<ColourMeaning> thousandsKey()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    std::vector<ColourMeaning> key;
    // The colour for 0 points marks "no band". The loop has no upper limit of its own and stops at
    // the first thousand that gets this colour, so ThousandsColour must return it at some point.
    // If 1000 has a band, its entry reads "1.000 bis 1.999 Punkte".
    const Colour none = ThousandsColour(0);
    for (qint64 from = 1000;; from += 1000) {
        const Colour colour = ThousandsColour(from);
        if (colour == none)
            break;
        key.push_back({colour, QStringLiteral("%1 bis %2 Punkte")
                                   .arg(german.toString(from), german.toString(from + 999))});
    }
    return key;
}

} // namespace

std::vector<ColourMeaning> ColourKey(const ViewDescriptor &view)
{
    if (view.seasonTable)
        return seasonKey(*view.seasonTable);
    if (view.slug == QLatin1String("gesamtpunkte"))
        return thousandsKey();
    if (view.layout == ViewLayout::MatchdayReport) {
        const colours::Palette paint;
        return {{paint.lime, QStringLiteral("Tagessieger")},
                {paint.red, QStringLiteral("Tagesletzter")},
                {paint.yellow, QStringLiteral("Schnapszahl")}};
    }
    return {};
}

QString MeaningOf(const std::vector<ColourMeaning> &key, const Colour &colour)
{
    // With a colour listed twice the first entry wins.
    for (const ColourMeaning &entry : key) {
        if (entry.colour == colour)
            return entry.meaning;
    }
    return {};
}

} // namespace orbisk

#pragma once

#include "grid/Grid.h"
#include "season/SeasonModel.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace orbisk {

// The eight season-table views of the first "Statistik" menu.
enum class SeasonView {
    Tagespunkte,
    TagesPktPlatz,
    Punkte,
    PunktePlatz,
    Durchschnitt,
    Abstand,
    Ruckrunde,
    RuckrundePlatz,
};

// Display names by SpielerNr (TDatenmodul1::PlayerDisplayNames).
using PlayerNames = std::vector<QString>;

// The view's command-line name ("tagespunkte", "punkte-platzierung", …) and back.
QString seasonViewName(SeasonView view);
std::optional<SeasonView> seasonViewFromName(const QString &name);

// The view as freshly filled for the season (rows in season-table order, no player selected),
// with its chart if it has one. `locale` gives the decimal separator of the averages.
View BuildSeasonView(SeasonView view, const SeasonModel &model, const PlayerNames &names,
                     const QLocale &locale = QLocale());

} // namespace orbisk

#pragma once

#include "grid/Colour.h"
#include "views/ViewRegistry.h"

#include <QString>

#include <vector>

namespace orbisk {

// What one cell colour of a view tells.
struct ColourMeaning {
    Colour colour;
    QString meaning; // a short German phrase, e.g. "Höchste Punktzahl des Spieltags"
};

// The colour key of a view's grids with no player selected: each colour its cell rules paint,
// with what it tells; empty for a view whose grids carry no colour of their own.
std::vector<ColourMeaning> ColourKey(const ViewDescriptor &view);

// The meaning of `colour` in `key`; empty when the key does not hold it.
QString MeaningOf(const std::vector<ColourMeaning> &key, const Colour &colour);

} // namespace orbisk

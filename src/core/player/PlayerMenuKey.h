#pragma once

#include <QString>

namespace orbisk {

// The key of a player's entry in the "Spieler" menu, made from the name a grid shows: blanks,
// "/" and "&" removed, "ä" "ö" "ü" "ß" "é" "è" written as "ae" "oe" "ue" "ss" "e" "e". Capital
// umlauts stay. Lookups by key ignore letter case.
QString PlayerMenuKey(const QString &name);

} // namespace orbisk

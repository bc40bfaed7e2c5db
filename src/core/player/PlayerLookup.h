#pragma once

#include "grid/NamedRows.h"

#include <QString>

namespace orbisk {

// The SpielerNr of the player whom a Spieler menu entry or a grid names. The menu knows its
// entries by PlayerMenuKey, and two names can share a key ("Jürgen Groß", "Juergen Gross",
// "jürgen groß"): among the players whose key equals the name's key (letter case ignored) the
// one whose display name is the name itself wins, else the one with the lowest number.
// 0 when no player's key matches. Never adds a player.
int FindPlayerByName(const PlayerNames &names, const QString &name);

} // namespace orbisk

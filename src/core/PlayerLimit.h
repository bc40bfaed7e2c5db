#pragma once

#include <QtGlobal>

namespace orbisk {

// The most players a league can hold, shared by the import, the calculation and the desktop
// program's start. The all-time place after a season is stored in a byte (StatistikPlatz), and
// no place is higher than the number of players.
inline constexpr int kMaxPlayers = 255;

// A range error when the league holds more than kMaxPlayers players.
void checkPlayerCount(qsizetype players);

} // namespace orbisk

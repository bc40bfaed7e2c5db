/*
 * Refuses a league of more than kMaxPlayers players with a range error; exactly 255 still pass.
 */
#include "PlayerLimit.h"

#include "Error.h"

namespace orbisk {

void checkPlayerCount(qsizetype players)
{
    if (players > kMaxPlayers)
        throw Error::range(QStringLiteral("Die Liga hat %1 Spieler, höchstens %2 sind möglich.")
                               .arg(QString::number(players), QString::number(kMaxPlayers)));
}

} // namespace orbisk

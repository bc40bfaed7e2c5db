/*
 * Finds a player's number by one pass over the names, ending early at an exact match.
 */
#include "player/PlayerLookup.h"

#include "player/PlayerMenuKey.h"

namespace orbisk {

int FindPlayerByName(const PlayerNames &names, const QString &name)
{
    if (name.isEmpty())
        return 0;
    const QString key = PlayerMenuKey(name);
    int byKey = 0;
    // The index is the player number; 0 is skipped because it means "not found".
    for (std::size_t nr = 1; nr < names.size(); ++nr) {
        const QString &candidate = names[nr];
        if (candidate.isEmpty() || PlayerMenuKey(candidate).compare(key, Qt::CaseInsensitive) != 0)
            continue;
        if (candidate == name)
            return static_cast<int>(nr);
        if (byKey == 0)
            byKey = static_cast<int>(nr);
    }
    return byKey;
}

} // namespace orbisk

// The player page for `show spieler --player NAME`.
#include "ShowViews.h"

#include "Error.h"
#include "player/PlayerLookup.h"
#include "player/PlayerPageView.h"

namespace orbisk::cli {

static View buildPlayerPage(const ShowRequest &request)
{
    const int spielerNr = FindPlayerByName(request.store.PlayerDisplayNames(), request.player);
    if (spielerNr == 0)
        throw Error(Error::Kind::Input,
                    QStringLiteral("Einen Spieler „%1“ gibt es nicht.").arg(request.player));
    // The league's records belong to the all-time best and worst lists; until the show command
    // builds those, the page says it does not know them.
    return BuildPlayerPageView(request.store, spielerNr, request.leagueDir, LeagueRecords{});
}

static ShowViewRegistration player("spieler", ShowScope::Player, buildPlayerPage);

} // namespace orbisk::cli

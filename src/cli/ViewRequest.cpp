/*
 * Turns a command's arguments into a finished view in two steps. takeViewRequest checks whatever
 * can be judged from the arguments and the view's descriptor alone; buildRequestedView then uses
 * the store to settle the season and the players and builds the content. The ViewRequest carries
 * the result of the first step to the second, which dereferences its descriptor without a check,
 * so a request must come from takeViewRequest.
 */
#include "ViewRequest.h"

#include "Command.h"
#include "Error.h"
#include "SeasonYear.h"
#include "grid/ViewWriters.h"
#include "player/PlayerLookup.h"
#include "season/LoadSeason.h"
#include "store/Datenmodul.h"

#include <algorithm>
#include <optional>

namespace orbisk::cli {

namespace {

// An empty option picks the first year the store lists. Otherwise the text is parsed and the year
// must be in that list, so a well-formed year without a season is refused here.
int seasonOf(TDatenmodul1 &store, const QString &option)
{
    const std::vector<int> years = store.SeasonYears();
    if (option.isEmpty()) {
        if (years.empty())
            throw Error(Error::Kind::Input, QStringLiteral("Die Datenbank enthält keine Saison."));
        return years.front();
    }
    const int year = parseSeasonYear(option);
    if (std::find(years.begin(), years.end(), year) == years.end())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Saison %1 gibt es in dieser Datenbank nicht.").arg(year));
    return year;
}

} // namespace

ViewRequest takeViewRequest(Context &context, const QString &command)
{
    ViewRequest request;
    // The options are taken before the view's name, so that the name is the first argument left.
    // The second --player call relies on the first having removed what it returned: with two of
    // them, the second name becomes the opponent.
    request.leagueDir = context.leaguePath(QString());
    request.season = context.takeOption(QStringLiteral("--season"));
    request.player = context.takeOption(QStringLiteral("--player"));
    request.opponent = context.takeOption(QStringLiteral("--player"));
    if (context.args.isEmpty())
        throw Error(
            Error::Kind::Input,
            QStringLiteral("%1 braucht den Namen einer Ansicht: %2.").arg(command, ViewSlugs()));
    // Arguments after the name stay in context.args for the caller to judge.
    const QString name = context.args.takeFirst();
    request.descriptor = FindView(name);
    // A descriptor without a build function is reported exactly like an unknown name.
    if (!request.descriptor || !request.descriptor->build)
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Unbekannte Ansicht „%1“; bekannt sind: %2.").arg(name, ViewSlugs()));
    const ViewScope scope = request.descriptor->scope;
    if (scope != ViewScope::Season && !request.season.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 gilt für alle Saisons und kennt kein --season.")
                        .arg(name));
    // A player view needs its player, and one that compares two needs both: a single --player
    // there still fails, with the message that shows two.
    const bool two = request.descriptor->secondPlayer;
    if (scope == ViewScope::Player &&
        (request.player.isEmpty() || (two && request.opponent.isEmpty())))
        throw Error(
            Error::Kind::Input,
            two ? QStringLiteral("Die Ansicht %1 braucht --player NAME --player NAME.").arg(name)
                : QStringLiteral("Die Ansicht %1 braucht --player NAME.").arg(name));
    // Holds for views of every scope, so an opponent gets through only where the descriptor takes
    // a second player.
    if (!two && !request.opponent.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 kennt nur ein --player.").arg(name));
    if (!request.season.isEmpty())
        parseSeasonYear(request.season); // a malformed year fails before the database is opened
    return request;
}

View buildRequestedView(TDatenmodul1 &store, const ViewRequest &request)
{
    const ViewDescriptor &view = *request.descriptor;
    const PlayerNames names = store.PlayerDisplayNames();
    // Declared outside the branch because context.season points into it; it must live until
    // buildForPick has returned.
    std::optional<SeasonModel> model;
    ViewContext context{store, names};
    context.leagueDir = request.leagueDir;
    if (view.scope == ViewScope::Season) {
        model = ReadSeason(store, seasonOf(store, request.season));
        ComputeSeasonExtremes(*model);
        context.season = &*model;
    }
    if (!request.player.isEmpty()) {
        // Number 0 means that no player has the name. Only a player view fails on it at once; for
        // the others the row check after building decides.
        context.player = FindPlayerByName(names, request.player);
        if (view.scope == ViewScope::Player && context.player == 0)
            throw Error(Error::Kind::Input,
                        QStringLiteral("Einen Spieler „%1“ gibt es nicht.").arg(request.player));
    }
    if (!request.opponent.isEmpty()) {
        context.opponent = FindPlayerByName(names, request.opponent);
        if (context.opponent == 0)
            throw Error(Error::Kind::Input,
                        QStringLiteral("Einen Spieler „%1“ gibt es nicht.").arg(request.opponent));
    }
    View content = view.buildForPick(context);
    if (view.scope != ViewScope::Player && !request.player.isEmpty()) {
        // A row number above 0 in one grid is enough. The search uses the name as typed, and it
        // can only run on the finished grids.
        const bool found =
            std::any_of(content.grids.begin(), content.grids.end(),
                        [&](const Grid &grid) { return SelectedRowOf(grid, request.player) > 0; });
        if (!found)
            throw Error(Error::Kind::Input,
                        QStringLiteral("„%1“ steht in keiner Zeile der Ansicht %2.")
                            .arg(request.player, view.slug));
    }
    return content;
}

} // namespace orbisk::cli

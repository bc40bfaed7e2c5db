// weltherrschaft --season YEAR (--player NAME | --clear): keeps the holders of the title.
#include "Command.h"

#include "Error.h"
#include "SeasonYear.h"
#include "TerminalText.h"
#include "import/PlayerNameRule.h"
#include "player/PlayerLookup.h"

#include <algorithm>

namespace orbisk::cli {

// Every check on the arguments alone comes before openStore, so a wrong call fails without opening
// the database. After that the year must exist, and only then is the title cleared or stored.
static int runWeltherrschaft(Context &context)
{
    const QString season = context.takeOption(QStringLiteral("--season"));
    const QString player = context.takeOption(QStringLiteral("--player"));
    const bool clear = context.takeFlag(QStringLiteral("--clear"));
    context.expectNoMoreArgs();
    if (season.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("weltherrschaft braucht --season JAHR."));
    // True when both or neither are given. With a name and --clear it compares false with false
    // and throws; with neither, true with true and throws; exactly one of them makes the sides
    // differ.
    if (player.isEmpty() == !clear)
        throw Error(Error::Kind::Input,
                    QStringLiteral("weltherrschaft braucht entweder --player NAME oder --clear."));
    const int year = parseSeasonYear(season);
    // A name the import would refuse names no player; it is not echoed, as it may turn the line
    // around or hide in it.
    if (!clear) {
        if (const std::optional<QString> problem = PlayerNameProblem(player))
            throw Error(Error::Kind::Input,
                        QStringLiteral("Der Name nach --player %1.").arg(*problem));
    }

    auto store = context.openStore();
    const std::vector<int> years = store->SeasonYears();
    if (std::find(years.begin(), years.end(), year) == years.end())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Saison %1 gibt es in dieser Datenbank nicht.").arg(year));
    if (clear) {
        // The store gets the text, not the number. Both name the same season, since
        // parseSeasonYear accepts neither blanks nor a leading zero.
        store->ClearWeltherrschaft(season);
        context.out << "Weltherrschaft " << seasonCaption(year) << ": niemand\n";
        return 0;
    }
    // The list is indexed by player number, so the number found also fetches the stored spelling
    // for the output. The check for 0 must stay before that access and before the title is stored.
    const std::vector<QString> names = store->PlayerDisplayNames();
    const int spielerNr = FindPlayerByName(names, player);
    if (spielerNr == 0)
        throw Error(Error::Kind::Input,
                    QStringLiteral("Einen Spieler „%1“ gibt es nicht.").arg(player));
    store->StoreWeltherrschaft(season, spielerNr);
    context.out << "Weltherrschaft " << seasonCaption(year) << ": "
                << TerminalSafeText(names[static_cast<std::size_t>(spielerNr)]) << '\n';
    return 0;
}

// A static object, so that its constructor registers the command at program start, before main
// looks the name up.
static Registration
    weltherrschaft("weltherrschaft",
                   "weltherrschaft --season JAHR (--player NAME | --clear)\n"
                   "den Inhaber der Weltherrschaft einer Saison setzen oder entfernen",
                   runWeltherrschaft);

} // namespace orbisk::cli

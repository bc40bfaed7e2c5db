/*
 * Recalculates the statistics of one season or of all seasons and prints one line for each result.
 * runCalc settles the arguments before it opens the database, then either hands the whole store to
 * RunAllCalculations or loads one season for RunCalculation. Both ways fill the same vector, so
 * the printing at the end does not care which was taken. Progress is reported through
 * TerminalProgress, while the result lines go to context.out.
 */
#include "Command.h"
#include "TerminalProgress.h"

#include "Error.h"
#include "SeasonYear.h"
#include "TerminalText.h"
#include "calc/Calculation.h"
#include "grid/NamedRows.h"
#include "season/LoadSeason.h"

namespace orbisk::cli {

// Builds the result line from a common start and one of two endings. Names come in as a parameter,
// so they are looked up once for all results.
static QString describe(const PlayerNames &names, const CalculationResult &result)
{
    QString text = QStringLiteral("Saison %1 berechnet: %2 Spielerzeilen, Spieltag %3, ")
                       .arg(seasonCaption(result.year), QString::number(result.rows),
                            QString::number(result.lastMatchday));
    // Winner 0 means there is no player to name; the line then gives just the leader's points.
    if (result.winner == 0)
        return text + QStringLiteral("Spitze %1 Punkte").arg(result.leaderPoints);
    // One arg() call: a name is not read again for %N.
    return text + QStringLiteral("Sieger %1 mit %2 Punkten")
                      .arg(TerminalSafeText(PlayerNameOf(names, result.winner)),
                           QString::number(result.leaderPoints));
}

static int runCalc(Context &context)
{
    const QString season = context.takeOption(QStringLiteral("--season"));
    const bool all = context.takeFlag(QStringLiteral("--all"));
    context.expectNoMoreArgs();
    const bool oneSeason = !season.isEmpty();
    // The two are equal when neither was given (false, false) and when both were (true, true), so
    // one comparison rejects both cases.
    if (oneSeason == all)
        throw Error(Error::Kind::Input, QStringLiteral("calc braucht entweder --season JAHR "
                                                       "oder --all."));
    // The year names a table: checked before the database is opened.
    const int year = all ? 0 : parseSeasonYear(season);

    auto store = context.openStore();
    TerminalProgress progress;
    std::vector<CalculationResult> results;
    if (all) {
        results = RunAllCalculations(*store, &progress);
        // An empty database is no error: the message is printed, the loop below has nothing to do
        // and the exit code is still 0.
        if (results.empty())
            context.out << "Die Datenbank enthält keine Saison; nichts zu berechnen.\n";
    } else {
        // The season as typed serves as the table name. parseSeasonYear has already accepted it by
        // now, so no other text gets this far.
        if (!store->TableExists(season))
            throw Error(
                Error::Kind::Input,
                QStringLiteral("Die Saison %1 gibt es in der Datenbank nicht.").arg(season));
        const SeasonModel model = LoadSeason(*store, year);
        results.push_back(RunCalculation(*store, model, &progress));
    }
    const PlayerNames names = store->PlayerDisplayNames();
    for (const CalculationResult &result : results)
        context.out << describe(names, result) << '\n';
    return 0;
}

static Registration calc("calc",
                         "calc (--season JAHR | --all)\n"
                         "die Statistik einer Saison berechnen; --all: alle Saisons aufsteigend\n"
                         "Die Saisons werden aufsteigend berechnet, weil die ewige Tabelle die "
                         "Punkte der früheren Saisons aufsummiert.",
                         runCalc);

} // namespace orbisk::cli

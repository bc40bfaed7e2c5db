/*
 * Prints one view of the league as JSON, CSV or text. runShow takes its own --format, lets
 * takeViewRequest read the view and its options, and builds the view from the store. One of three
 * writers then turns it into output, guided by WriteOptions. For text these options also depend on
 * the terminal, which terminalOptions looks up.
 */
#include "Command.h"
#include "ViewRequest.h"

#include "Error.h"
#include "SeasonYear.h"
#include "grid/ViewWriters.h"

#include <QStringList>

#include <algorithm>

#include <sys/ioctl.h>
#include <unistd.h>

namespace orbisk::cli {

// Colours and the terminal's width only when a person reads the output.
static WriteOptions terminalOptions()
{
    WriteOptions options;
    // Output into a pipe or file keeps the defaults of WriteOptions, so it does not vary with the
    // terminal the command was started from.
    if (!isatty(STDOUT_FILENO))
        return options;
    // NO_COLOR counts once it is not empty, whatever it says: even "0" turns the colours off.
    options.terminalColours = qEnvironmentVariableIsEmpty("NO_COLOR");
    winsize size{};
    // Some terminals report 0 columns; then COLUMNS is tried. That reads as 0 when unset or not a
    // number, and the default width stays.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        options.width = size.ws_col;
    else if (const int columns = qEnvironmentVariableIntValue("COLUMNS"); columns > 0)
        options.width = columns;
    return options;
}

static int runShow(Context &context)
{
    QString format = context.takeOption(QStringLiteral("--format"));
    const ViewRequest request = takeViewRequest(context, QStringLiteral("show"));
    context.expectNoMoreArgs();
    if (format.isEmpty())
        format = QStringLiteral("text");
    if (format != QLatin1String("json") && format != QLatin1String("csv") &&
        format != QLatin1String("text"))
        throw Error(Error::Kind::Input,
                    QStringLiteral("Unbekanntes Format „%1“; möglich sind json, csv und text.")
                        .arg(format));

    auto store = context.openStore();
    const View content = buildRequestedView(*store, request);

    // Only the text form looks at the terminal; JSON and CSV come out the same on a screen and in
    // a file.
    WriteOptions options = format == QLatin1String("text") ? terminalOptions() : WriteOptions();
    // In a view of scope Player the named player is the subject of the whole view, so there is no
    // row to highlight.
    if (request.descriptor->scope != ViewScope::Player)
        options.selectedPlayer = request.player;
    if (format == QLatin1String("json"))
        context.out << ViewToJson(content, options);
    else if (format == QLatin1String("csv"))
        context.out << ViewToCsv(content, options);
    else
        context.out << ViewToText(content, options);
    return 0;
}

static Registration
    show("show",
         "show ANSICHT [--season JAHR] [--player NAME [--player NAME]] [--format json|csv|text]\n"
         "eine Ansicht ausgeben, wie das Programm sie nach der Menüwahl zeigt\n"
         "ANSICHT ist eine Saisonansicht (tagespunkte, punkte, …; --season wählt die Saison, "
         "Vorgabe die früheste), eine Ansicht aller Saisons (gesamtpunkte, endstaende, …) oder "
         "spieler mit --player NAME; bilanz braucht --player NAME, duell zwei Spieler: "
         "--player NAME --player NAME;\n"
         "„orbisk-cli show“ ohne Ansicht nennt alle. --player NAME hebt die Zeilen des "
         "Spielers hervor. --format: json (Daten), csv (Tabellen) oder text (Vorgabe).",
         runShow);

} // namespace orbisk::cli

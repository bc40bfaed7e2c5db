// bericht --season YEAR [--spieltag D] [--format text|json|png|pdf] [--out FILE]: one match
// day's report for the league's group chat.
#include "Command.h"

#include "Error.h"
#include "SeasonYear.h"
#include "TerminalText.h"
#include "paint/ReportSheet.h"
#include "report/MatchdayReport.h"
#include "report/ReportText.h"
#include "season/LoadSeason.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace orbisk::cli {

namespace {

// Writes the text as UTF-8 through QSaveFile, which collects it in a temporary file and puts that
// in place of the target at commit(). The || chain stops at the first step that fails, and an
// existing file then keeps its old content.
void writeText(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Error(Error::Kind::File, QStringLiteral("Die Datei %1 ließ sich nicht schreiben: %2")
                                           .arg(path, file.errorString()));
}

// Plain text for the terminal: each line as it is, but what a terminal would act on.
QString terminalLines(const QString &text)
{
    // The line breaks are cut out before TerminalSafeText sees the text and put back afterwards,
    // so the message keeps its lines. A break at the very end survives too: it leaves an empty
    // last element, which join() turns back into a break.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = TerminalSafeText(line);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Reads and checks the options first and opens the database after that, so a mistyped format or
// year is reported without waiting for a busy database.
static int runBericht(Context &context)
{
    const QString season = context.takeOption(QStringLiteral("--season"));
    const QString day = context.takeOption(QStringLiteral("--spieltag"));
    QString format = context.takeOption(QStringLiteral("--format"));
    const QString out = context.takeOption(QStringLiteral("--out"));
    // Must come after the last takeOption: whatever is still in args by then is reported as
    // unknown.
    context.expectNoMoreArgs();
    if (season.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("bericht braucht --season JAHR."));
    if (format.isEmpty())
        format = QStringLiteral("text");
    const QStringList formats{QStringLiteral("text"), QStringLiteral("json"), QStringLiteral("png"),
                              QStringLiteral("pdf")};
    if (!formats.contains(format))
        throw Error(Error::Kind::Input,
                    QStringLiteral("Unbekanntes Format „%1“; möglich sind text, json, png und pdf.")
                        .arg(format));
    // The two picture formats are written by functions that take a path, so they have no way to
    // standard output.
    const bool picture = format == QLatin1String("png") || format == QLatin1String("pdf");
    if (picture && out.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("--format %1 braucht --out DATEI.").arg(format));
    const int year = parseSeasonYear(season);
    // Stays empty without --spieltag, which leaves the choice of the match day to ReportMatchday.
    // A given value only has to be a whole number here; its range is not checked at this point.
    std::optional<int> matchday;
    if (!day.isEmpty())
        matchday = Context::toInt(QStringLiteral("--spieltag"), day);

    auto store = context.openStore();
    // A year that parses but has no season ends here, before ReadSeason is asked for it.
    const std::vector<int> years = store->SeasonYears();
    if (std::find(years.begin(), years.end(), year) == years.end())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Saison %1 gibt es in dieser Datenbank nicht.").arg(year));
    const SeasonModel model = ReadSeason(*store, year);
    const int reported = ReportMatchday(model, matchday);
    const MatchdayReport report =
        ReadMatchdayReport(*store, model, store->PlayerDisplayNames(), reported);
    if (format == QLatin1String("png"))
        paint::WriteSheetPng(out, report);
    else if (format == QLatin1String("pdf"))
        paint::WriteSheetPdf(out, report);
    else {
        // The + binds tighter than the ?:, so the extra line break belongs to the text form alone;
        // the JSON stays exactly as ReportJson returns it.
        const QString text = format == QLatin1String("json")
                                 ? ReportJson(report)
                                 : ReportText(report) + QLatin1Char('\n');
        // A file gets the text unfiltered. On standard output the text form goes through
        // terminalLines, also when the output is redirected, while JSON is passed on unchanged.
        if (!out.isEmpty())
            writeText(out, text);
        else
            context.out << (format == QLatin1String("json") ? text : terminalLines(text));
    }
    return 0;
}

// The closing true asks for Qt Gui's offscreen platform because png and pdf are drawn. It holds
// for the whole command, so text and json run with it as well.
static Registration
    bericht("bericht",
            "bericht --season JAHR [--spieltag D] [--format text|json|png|pdf] [--out DATEI]\n"
            "der Spieltagsbericht für die Gruppe: Tagessieger, Tabelle, Zahlende, Meldungen\n"
            "Ohne --spieltag der letzte importierte Spieltag der Saison. text (Vorgabe) ist eine "
            "Nachricht von höchstens 1500 Zeichen, json der Inhalt, png ein Bild 1080 Pixel "
            "breit, pdf eine A4-Seite; png und pdf brauchen --out DATEI, text und json gehen ohne "
            "--out auf die Standardausgabe.",
            runBericht, true);

} // namespace orbisk::cli

/*
 * Reads the command line in two passes: the loose spellings of the import switch are taken out by
 * hand, then QCommandLineParser reads the rest. Help, version and error are only recorded, and the
 * caller acts on them. The league folder is settled before the database, because the default
 * database path is derived from the folder.
 */
#include "StartOptions.h"

#include "LeagueHistory.h"

#include <QCommandLineParser>
#include <QDir>

namespace orbisk::app {

namespace {

// The league's habit: "-import" or "/import" in any letter case.
bool isImportSwitch(const QString &arg)
{
    // "--" is tested before "-", since cutting one dash from "--import" would leave "-import" and
    // miss. "/IMPORT" matches; a bare "import" has no prefix and does not.
    QString word = arg;
    if (word.startsWith(QLatin1String("--")))
        word = word.mid(2);
    else if (word.startsWith(QLatin1Char('-')) || word.startsWith(QLatin1Char('/')))
        word = word.mid(1);
    else
        return false;
    return word.compare(QLatin1String("import"), Qt::CaseInsensitive) == 0;
}

} // namespace

StartOptions StartOptions::fromArguments(const QStringList &arguments)
{
    StartOptions options;
    QStringList args;
    // Argument 0 is the program itself and stays, because the parser skips the first entry.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (i > 0 && isImportSwitch(arguments[i]))
            options.importSwitch = true;
        else
            args << arguments[i];
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Orbisk Statistik: die Statistik der Orbisk-Liga."));
    const QCommandLineOption league(QStringLiteral("league"),
                                    QStringLiteral("Der Ordner der Liga (mit database/orbisk.db)."),
                                    QStringLiteral("ORDNER"));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("Die Datenbank: ein Dateipfad oder eine postgresql://-Adresse."),
        QStringLiteral("DB"));
    // Declared so that the help text lists it; the flag itself is set in the loop above.
    const QCommandLineOption import(
        QStringLiteral("import"),
        QStringLiteral("Import und Berechnung anbieten (auch -import oder /import)."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Diese Hilfe zeigen."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Die Version zeigen."));
    parser.addOptions({league, database, import, help, version});
    // parse() reports a failure by its result, where process() would print the message and end the
    // program itself.
    if (!parser.parse(args))
        options.error = parser.errorText();
    options.showHelp = parser.isSet(help);
    options.showVersion = parser.isSet(version);
    options.helpText = parser.helpText();
    // Qt's own heading of the option list is English.
    options.helpText.replace(QStringLiteral("Usage:"), QStringLiteral("Aufruf:"))
        .replace(QStringLiteral("Options:"), QStringLiteral("Optionen:"))
        .replace(QStringLiteral("[options]"), QStringLiteral("[Optionen]"));

    options.leagueDir = parser.value(league);
    options.database = parser.value(database);
    if (options.leagueDir.isEmpty() && options.database.isEmpty()) {
        if (LeagueHistory::isLeagueFolder(QDir::currentPath())) {
            options.leagueDir = QDir::currentPath();
        } else {
            const QStringList recent = LeagueHistory::recent();
            if (!recent.isEmpty())
                options.leagueDir = recent.front();
        }
    } else if (options.leagueDir.isEmpty()) {
        // Only --database was given: the current folder stands in, whether or not it holds a
        // league.
        options.leagueDir = QDir::currentPath();
    }
    // An explicit --database wins; with no league known, both stay empty.
    if (options.database.isEmpty() && !options.leagueDir.isEmpty())
        options.database = LeagueHistory::databaseOf(options.leagueDir);
    return options;
}

} // namespace orbisk::app

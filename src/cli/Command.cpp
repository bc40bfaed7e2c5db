/*
 * Keeps the list of commands and gives each command its means to read arguments and open the
 * league's database. Registration objects add themselves to one shared list, which commands()
 * hands out read-only. Context removes options from args as they are taken, so a command first
 * takes all it knows and then calls expectNoMoreArgs to reject the rest.
 */
#include "Command.h"

#include "Error.h"
#include "TerminalText.h"

#include <QDir>

#include <cstdio>

namespace orbisk::cli {

QString oneLine(QString message)
{
    return TerminalSafeText(message.replace(QLatin1Char('\n'), QStringLiteral(" — ")));
}

// The list is created at the first call. Registrations are static objects in other files, whose
// order of construction is not fixed, so a plain global list might not exist yet when the first
// one runs.
static std::vector<CommandInfo> &registry()
{
    static std::vector<CommandInfo> list;
    return list;
}

const std::vector<CommandInfo> &commands()
{
    return registry();
}

Registration::Registration(const char *name, const char *usage, CommandFunction function, bool gui)
{
    registry().push_back(
        {QString::fromUtf8(name), QString::fromUtf8(usage), std::move(function), gui});
}

namespace {

QStringList usageLines(const QString &usage)
{
    QStringList lines = usage.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace

QString CommandInfo::synopsis() const
{
    // value() returns an empty string when the line is missing, so a short usage text does no
    // harm.
    return usageLines(usage).value(0);
}

QString CommandInfo::summary() const
{
    return usageLines(usage).value(1);
}

QString CommandInfo::details() const
{
    // With a usage of two lines, as init has, mid(2) is empty and so is the result.
    return usageLines(usage).mid(2).join(QLatin1Char('\n'));
}

QString Context::leaguePath(const QString &relative) const
{
    // An absolute path comes back unchanged, and an empty one gives the league folder itself,
    // which several commands rely on.
    return QDir(leagueDir.isEmpty() ? QDir::currentPath() : leagueDir).filePath(relative);
}

QString Context::databasePath() const
{
    // A path from --database is used as it stands, not looked up below the league folder.
    return database.isEmpty() ? leaguePath(QStringLiteral("database/orbisk.db")) : database;
}

std::unique_ptr<TDatenmodul1> Context::openStore(TDatenmodul1::OpenMode mode) const
{
    BusyWait wait;
    // Waiting in silence looks like a hang: say why once the wait gets long.
    wait.notice = [] {
        std::fputs("orbisk-cli: wartet auf die Datenbank … (ein anderes Programm benutzt sie "
                   "gerade)\n",
                   stderr);
    };
    return TDatenmodul1::open(databasePath(), mode, std::move(wait));
}

QString Context::takeOption(const QString &name)
{
    // Finds the first occurrence, so calling again takes the next one of a repeated option. The
    // following argument is the value whatever it looks like: "--season --all" gives the season
    // "--all".
    const qsizetype at = args.indexOf(name);
    if (at < 0)
        return {};
    if (at + 1 >= args.size())
        throw Error(Error::Kind::Input, QStringLiteral("%1 braucht einen Wert.").arg(name));
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

bool Context::takeFlag(const QString &name)
{
    // Removes repeats as well, so a flag given twice is not left over for expectNoMoreArgs.
    return args.removeAll(name) > 0;
}

void Context::expectNoMoreArgs() const
{
    if (!args.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Unbekanntes Argument: %1").arg(args.join(QLatin1Char(' '))));
}

int Context::toInt(const QString &option, const QString &value)
{
    bool ok = false;
    // ok is also false for an empty text and for numbers beyond int, such as 3000000000.
    const int result = value.toInt(&ok);
    if (!ok)
        throw Error(Error::Kind::Input,
                    QStringLiteral("%1 erwartet eine ganze Zahl, nicht „%2“.").arg(option, value));
    return result;
}

} // namespace orbisk::cli

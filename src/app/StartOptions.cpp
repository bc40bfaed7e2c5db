#include "StartOptions.h"

#include <QDir>

namespace orbisk::app {

StartOptions StartOptions::fromArguments(const QStringList &arguments)
{
    StartOptions options;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--league") && i + 1 < arguments.size())
            options.leagueDir = arguments[++i];
        else if (arg == QLatin1String("--database") && i + 1 < arguments.size())
            options.database = arguments[++i];
        else if ((arg.startsWith(QLatin1Char('-')) || arg.startsWith(QLatin1Char('/'))) &&
                 arg.mid(1).compare(QLatin1String("import"), Qt::CaseInsensitive) == 0)
            options.importSwitch = true;
    }
    if (options.leagueDir.isEmpty())
        options.leagueDir = QDir::currentPath();
    if (options.database.isEmpty())
        options.database = QDir(options.leagueDir).filePath(QStringLiteral("database/orbisk.db"));
    return options;
}

} // namespace orbisk::app

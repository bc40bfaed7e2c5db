#pragma once

#include <QString>
#include <QStringList>

namespace orbisk::test {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs orbisk-cli (at `cli`) on the league folder `league`, as a user would, with German
// number formats whatever the machine's locale.
CliRun runCli(const QString &cli, const QString &league, const QStringList &args);

// "show punkte --format json" as arguments.
QStringList cliArguments(const char *text);

} // namespace orbisk::test

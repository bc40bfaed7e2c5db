#pragma once

#include <QString>
#include <QStringList>

namespace orbisk::test {

// One run of orbisk-cli: its exit status (-1 when it crashed) and what it wrote.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` (orbisk-cli) on the league folder with a German locale, as a user would.
CliRun RunCli(const QString &program, const QString &league, const QStringList &args);

// "a b  c" as arguments.
QStringList Arguments(const char *text);

} // namespace orbisk::test

/*
 * Starts a command-line program on a league folder, waits up to 60 seconds for it and returns its
 * exit code and both outputs as text.
 */
#include "CliRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace orbisk::test {

CliRun runCli(const QString &cli, const QString &league, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL takes precedence over LANG and the other locale variables.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(cli, QStringList{QStringLiteral("--league"), league} + args);
    process.waitForFinished(60000);
    // A crash has no usable exit code and is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList cliArguments(const char *text)
{
    // Repeated blanks give no empty arguments.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace orbisk::test

/*
 * Runs a program as a child process with the league option placed before the given arguments, and
 * collects its exit code, output and error text.
 */
#include "RunCli.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace orbisk::test {

CliRun RunCli(const QString &program, const QString &league, const QStringList &args)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // German number format, whatever the machine's locale.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // LC_ALL alone already decides the locale on POSIX systems; LANG is set to agree with it.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(program, QStringList{QStringLiteral("--league"), league} + args);
    process.waitForFinished(60000);
    // -1 stands for a crash.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QStringList Arguments(const char *text)
{
    // Quotes have no meaning here, so an argument cannot contain a blank.
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace orbisk::test

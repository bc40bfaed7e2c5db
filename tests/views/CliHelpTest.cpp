// orbisk-cli --help, COMMAND --help and --version, without a league.
#include "RunCli.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using orbisk::test::Arguments;
using orbisk::test::CliRun;
using orbisk::test::RunCli;

namespace {

CliRun run(const char *args)
{
    // Being static, the folder is created on the first call, shared by all runs and removed when
    // the test program exits.
    static QTemporaryDir nowhere; // no league: help needs none
    return RunCli(QStringLiteral(ORBISK_CLI_PATH), nowhere.path(), Arguments(args));
}

} // namespace

TEST(CliHelp, ListsEveryCommandOnOneLine)
{
    const CliRun help = run("--help");
    ASSERT_EQ(help.exitCode, 0);
    for (const char *command :
         {"init", "demo", "import", "calc", "show", "print", "weltherrschaft", "migrate"}) {
        SCOPED_TRACE(command);
        const QString name = QString::fromLatin1(command);
        const QStringList lines = help.out.split(QLatin1Char('\n'));
        // The blank after the name keeps a longer word with the same beginning from matching.
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) {
            return l.startsWith(QStringLiteral("  ") + name + QLatin1Char(' '));
        });
        // Has to be an ASSERT, because the next line dereferences the iterator.
        ASSERT_NE(line, lines.end());
        // The size covers the whole line: indent, name and blank already take 17 characters for
        // weltherrschaft, so a bare name cannot pass.
        EXPECT_GT(line->size(), 20) << "a summary after the name";
    }
}

TEST(CliHelp, ExplainsOneCommandAndTellsTheVersion)
{
    const CliRun show = run("show --help");
    ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
    EXPECT_TRUE(show.out.startsWith(QStringLiteral("Aufruf: orbisk-cli")));
    EXPECT_TRUE(show.out.contains(QStringLiteral("show ANSICHT")));
    EXPECT_TRUE(show.out.contains(QStringLiteral("--format")));
    // Help that was asked for belongs on standard output, with nothing on the error stream.
    EXPECT_EQ(show.err, QString());

    const CliRun version = run("--version");
    ASSERT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("orbisk-cli (Orbisk Statistik) ")));

    // Asking for help does not excuse a wrong command name: the run must fail and say so.
    const CliRun unknown = run("gibtsnicht --help");
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("Unbekannter Befehl")));
}

// orbisk-cli: the league's statistics without a window.
#include "Command.h"

#include "Error.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

using namespace orbisk;

static const QString kGlobalSynopsis =
    QStringLiteral("orbisk-cli [--league ORDNER] [--database PFAD|postgresql://…] [--verbose]");

// --verbose: an error's technical detail (a library's own report) follows its message, and Qt's
// own messages are shown.
static bool s_verbose = false;

// Writes to the stream it is given: standard output for --help, the error stream when the command
// is missing.
static void printUsage(QTextStream &stream)
{
    stream << "Aufruf: " << kGlobalSynopsis << " BEFEHL …\n\n"
           << "Die Statistik der Orbisk-Liga ohne Fenster.\n\nBefehle:\n";
    // Names are padded to 16 columns so that the summaries line up: "weltherrschaft" has 14
    // letters and gets two blanks. A longer name is not cut.
    for (const cli::CommandInfo &command : cli::commands())
        stream << "  " << command.name.leftJustified(16) << command.summary() << '\n';
    stream << "\nOptionen:\n"
              "  --league ORDNER   der Ordner der Liga (Vorgabe: der aktuelle Ordner)\n"
              "  --database DB     die Datenbank: ein Pfad oder eine postgresql://-Adresse\n"
              "  --verbose         bei einem Fehler auch die Angaben der Bibliotheken "
              "(Details)\n"
              "  --help            diese Hilfe; „orbisk-cli BEFEHL --help“ erklärt einen "
              "Befehl\n"
              "  --version         die Version\n";
    stream.flush();
}

static void printCommandHelp(QTextStream &stream, const cli::CommandInfo &command)
{
    stream << "Aufruf: " << kGlobalSynopsis << ' ' << command.synopsis() << "\n\n"
           << command.summary() << ".\n";
    if (!command.details().isEmpty())
        stream << '\n' << command.details() << '\n';
    stream.flush();
}

// Qt's own chatter (a missing runtime folder and the like) is no business of the caller's;
// the tool reports its own errors. --verbose or ORBISK_VERBOSE shows it.
static void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Critical and fatal messages are printed in every case; debug, info and warning messages need
    // one of the two switches.
    if (type == QtCriticalMsg || type == QtFatalMsg || s_verbose ||
        qEnvironmentVariableIsSet("ORBISK_VERBOSE"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Exit status: 0 after help or version, 2 when no command is given, 1 after an exception,
// otherwise whatever the command returns.
int main(int argc, char **argv)
{
    // Installed before the application object exists, so that messages from Qt's own start also
    // pass through it.
    qInstallMessageHandler(quietMessages);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    // Lives outside the try block because the handlers below write to its streams.
    cli::Context context;
    try {
        // Global options come before the command.
        while (!args.isEmpty() && args.front().startsWith(QLatin1String("--"))) {
            const QString option = args.takeFirst();
            if (option == QLatin1String("--help")) {
                printUsage(context.out);
                return 0;
            }
            if (option == QLatin1String("--version")) {
                context.out << "orbisk-cli (Orbisk Statistik) " << ORBISK_VERSION << '\n';
                return 0;
            }
            // Handled before the check for a value, as --verbose takes none and may be the last
            // argument.
            if (option == QLatin1String("--verbose")) {
                s_verbose = true;
                continue;
            }
            if (args.isEmpty())
                throw Error(Error::Kind::Input,
                            QStringLiteral("%1 braucht einen Wert.").arg(option));
            if (option == QLatin1String("--league"))
                context.leagueDir = args.takeFirst();
            else if (option == QLatin1String("--database"))
                context.database = args.takeFirst();
            else
                throw Error(Error::Kind::Input,
                            QStringLiteral("Unbekannte Option: %1").arg(option));
        }
        if (args.isEmpty()) {
            printUsage(context.err);
            return 2;
        }
        const QString name = args.takeFirst();
        // The name must match exactly, including case. The lookup comes before the command's
        // --help is considered, so help for an unknown command is an error.
        const auto &all = cli::commands();
        const auto command = std::find_if(
            all.begin(), all.end(), [&](const cli::CommandInfo &c) { return c.name == name; });
        if (command == all.end())
            throw Error(
                Error::Kind::Input,
                QStringLiteral("Unbekannter Befehl: %1 (orbisk-cli --help nennt alle)").arg(name));
        // The flag is taken first and combined second: with the operands swapped, a --verbose
        // before the command would skip takeFlag and leave a second one among the command's
        // arguments.
        context.args = args;
        // --verbose is taken also after the command, where it is often typed.
        s_verbose = context.takeFlag(QStringLiteral("--verbose")) || s_verbose;
        // Counts anywhere after the command, even in the place of an option's value. No
        // application object is needed for it.
        if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
            printCommandHelp(context.out, *command);
            return 0;
        }

        // Declared here and not inside the branches, so that the application object outlives the
        // command's run.
        std::unique_ptr<QCoreApplication> app;
        if (command->gui) {
            // Qt reads the variable while QGuiApplication is constructed, so it must be set
            // before. "offscreen" lets the command draw without a display; a platform the caller
            // has chosen is kept.
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        const int status = command->function(context);
        context.out.flush();
        return status;
    } catch (const Error &e) {
        // What the command has already written goes out before the error message, so the two keep
        // their order on a terminal.
        context.out.flush();
        // The message alone says what is wrong; the detail is for those who ask for it.
        context.err << "orbisk-cli: " << cli::oneLine(e.message()) << '\n';
        if (s_verbose && !e.detail().isEmpty())
            context.err << "orbisk-cli: Details: " << cli::oneLine(e.detail()) << '\n';
        return 1;
    } catch (const std::exception &e) {
        context.out.flush();
        context.err << "orbisk-cli: " << cli::oneLine(QString::fromLocal8Bit(e.what())) << '\n';
        return 1;
    }
}

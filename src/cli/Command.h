#pragma once

#include "store/Datenmodul.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

namespace orbisk::cli {

// What every command gets: the global options and its own arguments.
class Context {
public:
    QString leagueDir; // --league, default the current directory
    QString database;  // --database, default <league>/database/orbisk.db
    QStringList args;  // the command's own arguments
    QTextStream out{stdout};
    QTextStream err{stderr};

    QString databasePath() const;
    std::unique_ptr<TDatenmodul1>
    openStore(TDatenmodul1::OpenMode mode = TDatenmodul1::OpenMode::MustExist) const;
    // A path below the league folder.
    QString leaguePath(const QString &relative) const;

    // Takes "--name VALUE" out of args; empty when absent. Throws when the value is missing.
    QString takeOption(const QString &name);
    // Takes "--name" out of args.
    bool takeFlag(const QString &name);
    // Throws when arguments are left over.
    void expectNoMoreArgs() const;
    // Parses an integer option value; throws a clear error when it is none.
    static int toInt(const QString &option, const QString &value);
};

// One line for the terminal: line breaks become dashes; what else a terminal would act on (from a
// file name or a cell quoted in the message) becomes U+FFFD (TerminalSafeText).
QString oneLine(QString message);

using CommandFunction = std::function<int(Context &)>;

// Commands register themselves from their own file with a static Registration.
struct Registration {
    // `usage`: the synopsis, then on the next line the summary, then any further explanation.
    // `gui`: the command draws pictures and needs Qt Gui's offscreen platform.
    Registration(const char *name, const char *usage, CommandFunction function, bool gui = false);
};

struct CommandInfo {
    QString name;
    // The first line is the synopsis ("show ANSICHT [--season JAHR] …"), the second the summary
    // for the list of commands, any further lines explain the command further.
    QString usage;
    CommandFunction function;
    bool gui = false;

    QString synopsis() const;
    QString summary() const;
    QString details() const;
};
const std::vector<CommandInfo> &commands();

} // namespace orbisk::cli

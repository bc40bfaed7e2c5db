#pragma once

#include <QString>
#include <QStringList>

namespace orbisk::app {

// What the command line asks of the program, and which league it opens.
struct StartOptions {
    QString leagueDir;         // the league folder; empty when no league is known
    QString database;          // --database, default <league>/database/orbisk.db
    bool importSwitch = false; // "import" after "-", "--" or "/", in any letter case
    bool showHelp = false;     // --help: print `helpText` and end
    bool showVersion = false;  // --version
    QString helpText;
    QString error; // an unknown option or a missing value; empty when the line is fine

    // `arguments` as QCoreApplication::arguments() gives them, the program first. The league:
    // --league DIR (or --database), else the current folder when it holds a league, else the
    // league opened last (LeagueHistory), else none.
    static StartOptions fromArguments(const QStringList &arguments);
};

} // namespace orbisk::app

#pragma once

#include <QString>
#include <QStringList>

namespace orbisk::app {

// What the command line asks of the program.
struct StartOptions {
    QString leagueDir;         // --league DIR, default the current folder
    QString database;          // --database, default <league>/database/orbisk.db
    bool importSwitch = false; // "import" after "-" or "/", in any letter case

    // `arguments` as QCoreApplication::arguments() gives them, the program first.
    static StartOptions fromArguments(const QStringList &arguments);
};

} // namespace orbisk::app

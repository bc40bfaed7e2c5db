#pragma once

#include <QString>
#include <QStringList>

namespace orbisk::app {

// The league folders this user opened, newest first, kept in the user's settings (the
// platform's config folder), so that a start from the desktop's menu finds the league again.
class LeagueHistory {
public:
    static constexpr int kMaxEntries = 6;

    // The remembered folders that still hold a league database, newest first.
    static QStringList recent();
    // Puts `folder` (made absolute) first.
    static void remember(const QString &folder);
    static void forgetAll();

    // Whether `folder` holds a league database (database/orbisk.db).
    static bool isLeagueFolder(const QString &folder);
    static QString databaseOf(const QString &folder);
};

} // namespace orbisk::app

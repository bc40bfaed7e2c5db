/*
 * Keeps a list of league folders in the user's INI settings under one key, the last remembered
 * first. Nothing is cached: each call goes to the settings afresh. Folders are stored without a
 * check and filtered on reading, so a league whose database is absent for a while shows again once
 * it is back.
 */
#include "LeagueHistory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orbisk::app {

namespace {

const QString kKey = QStringLiteral("Ligen/zuletzt");

// The user's settings of the program (QSettings is not copyable, so each use makes its own).
struct UserSettings : QSettings {
    UserSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orbisk"),
                    QStringLiteral("Orbisk Statistik"))
    {
    }
};

} // namespace

QString LeagueHistory::databaseOf(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("database/orbisk.db"));
}

bool LeagueHistory::isLeagueFolder(const QString &folder)
{
    // An empty name needs its own test, as QDir takes it for the current directory.
    return !folder.isEmpty() && QFileInfo(databaseOf(folder)).isFile();
}

QStringList LeagueHistory::recent()
{
    QStringList folders;
    for (const QString &folder : UserSettings().value(kKey).toStringList()) {
        if (isLeagueFolder(folder) && !folders.contains(folder))
            folders << folder;
    }
    return folders;
}

void LeagueHistory::remember(const QString &folder)
{
    // Made absolute so that a folder given relatively matches its earlier entry and moves to the
    // front instead of standing there twice.
    const QString absolute = QDir(folder).absolutePath();
    QStringList folders = UserSettings().value(kKey).toStringList();
    folders.removeAll(absolute);
    folders.prepend(absolute);
    while (folders.size() > kMaxEntries)
        folders.removeLast();
    UserSettings().setValue(kKey, folders);
}

} // namespace orbisk::app

namespace orbisk::app {

void LeagueHistory::forgetAll()
{
    UserSettings().remove(kKey);
}

} // namespace orbisk::app

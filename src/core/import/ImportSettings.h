#pragma once

#include <QString>

namespace orbisk {

// The folder of the season workbooks when ini/orbisk.ini names none: a drive path that a league
// may carry over from its settings, kept as a setting so that a message can explain it.
inline const QString kDefaultImportFolder = QStringLiteral("d:\\privat\\kicker");

struct ImportFolder {
    QString folder;         // as configured, backslashes turned into slashes
    bool isDefault = false; // the setting was missing
};

// [Import] Verzeichnis of <leagueDir>/ini/orbisk.ini, relative folders resolved against the
// league folder. The file is only read.
ImportFolder importFolder(const QString &leagueDir);

// A new league's import folder: "import" in the league folder, named in ini/orbisk.ini. A league
// that has an ini/orbisk.ini keeps it. Throws Error (File) when the file cannot be written.
void WriteNewLeagueImportSettings(const QString &leagueDir);

// "d:/…" or "D:\…": a path that starts with a drive letter, which names nothing here.
bool hasDriveLetter(const QString &folder);

// The season's workbook: "kicker" + year + ".xls" in the import folder or, when that file is
// absent, the same name with .xlsx, .ods or .csv. Throws Error (File) naming the .xls path
// when none exists; the message says that a drive letter means nothing on this platform when
// the folder has one.
QString findSeasonWorkbook(const QString &leagueDir, int year);

} // namespace orbisk

#pragma once

#include <QString>

#include <optional>

namespace orbisk {

// One value of an INI file, read as INI files are read: section and key without regard to case,
// the value as written (QSettings would take its backslashes as escapes; surrounding quotes are
// dropped), UTF-8 or else an 8-bit code page. Nothing when the file, section or key is missing.
std::optional<QString> readIniValue(const QString &path, const QString &section,
                                    const QString &key);

// <leagueDir>/ini/orbisk.ini.
QString leagueIniPath(const QString &leagueDir);

} // namespace orbisk

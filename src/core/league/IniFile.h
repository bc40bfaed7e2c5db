#pragma once

#include <QString>

#include <optional>

namespace orbisk {

// One value of an INI file, read the way Windows reads them: section and key without regard to
// case, the value as written (no escapes; surrounding quotes dropped), UTF-8 or else the 8-bit
// code page of a file written on Windows. Nothing when the file, section or key is missing.
std::optional<QString> readIniValue(const QString &path, const QString &section,
                                    const QString &key);

// <leagueDir>/ini/orbisk.ini.
QString leagueIniPath(const QString &leagueDir);

} // namespace orbisk

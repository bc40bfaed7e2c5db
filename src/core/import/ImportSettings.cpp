/*
 * Finds a season's workbook through the league's ini file and gives a new league its first import
 * setting. findSeasonWorkbook asks importFolder for the folder, tries the known extensions there
 * and, on failure, uses isDefault and hasDriveLetter to explain the likely cause. The ini file is
 * read anew on each call, so nothing is shared between calls.
 */
#include "import/ImportSettings.h"

#include "Error.h"
#include "SeasonYear.h"
#include "league/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace orbisk {

ImportFolder importFolder(const QString &leagueDir)
{
    const QString iniPath = leagueIniPath(leagueDir);
    ImportFolder result{kDefaultImportFolder, true};
    if (const auto value =
            readIniValue(iniPath, QStringLiteral("Import"), QStringLiteral("Verzeichnis"))) {
        result.folder = *value;
        result.isDefault = false;
    }
    // A folder written with backslashes ("daten\saisons") means the same folder here.
    result.folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive path such as "d:/privat/kicker" counts as relative where drives are unknown, and
    // joining it would put it below the league folder. "daten/saisons" is joined; an empty value
    // ends as the league folder itself.
    if (QDir::isRelativePath(result.folder) && !hasDriveLetter(result.folder))
        result.folder = QDir::cleanPath(QDir(leagueDir).filePath(result.folder));
    return result;
}

void WriteNewLeagueImportSettings(const QString &leagueDir)
{
    const QDir dir(leagueDir);
    const QString iniPath = leagueIniPath(leagueDir);
    // An existing file is left alone, even when it has no [Import] section.
    if (QFileInfo::exists(iniPath))
        return;
    QFile ini(iniPath);
    // The ini folder has to exist before open(), which creates the file but no folders. flush()
    // brings a failed write to light here, while it can still be reported.
    if (!dir.mkpath(QStringLiteral("import")) || !dir.mkpath(QStringLiteral("ini")) ||
        !ini.open(QIODevice::WriteOnly) || ini.write("[Import]\nVerzeichnis=import\n") < 0 ||
        !ini.flush())
        throw Error(Error::Kind::File, QStringLiteral("%1 lässt sich nicht schreiben.")
                                           .arg(QDir::toNativeSeparators(iniPath)));
}

bool hasDriveLetter(const QString &folder)
{
    // The colon must be followed by a slash, a backslash or the end: "d:" and "d:\x" match, "d:x"
    // does not.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:([/\\\\]|$)"));
    return drive.match(folder).hasMatch();
}

QString findSeasonWorkbook(const QString &leagueDir, int year)
{
    const ImportFolder location = importFolder(leagueDir);
    const QDir folder(location.folder);
    const QString base = QStringLiteral("kicker") + seasonName(year);
    const QString xls = folder.filePath(base + QStringLiteral(".xls"));
    // The order is the precedence: with both .xls and .ods present, the .xls is taken. A folder of
    // that name is passed over.
    for (const char *extension : {".xls", ".xlsx", ".ods", ".csv"}) {
        const QString candidate = folder.filePath(base + QLatin1String(extension));
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    QString message = QStringLiteral("Die Arbeitsmappe \"%1\" wurde nicht gefunden (auch nicht "
                                     "als .xlsx, .ods oder .csv).")
                          .arg(xls);
    if (location.isDefault)
        message += QStringLiteral(" In ini/orbisk.ini ist unter [Import] kein Verzeichnis "
                                  "eingetragen; der voreingestellte Ordner \"%1\" beginnt mit "
                                  "einem Laufwerksbuchstaben, der auf diesem System keine "
                                  "Bedeutung hat. Bitte [Import] Verzeichnis=… setzen oder "
                                  "--workbook angeben.")
                       .arg(kDefaultImportFolder);
    else if (hasDriveLetter(location.folder))
        message += QStringLiteral(" Das Verzeichnis \"%1\" aus ini/orbisk.ini beginnt mit einem "
                                  "Laufwerksbuchstaben, der auf diesem System keine Bedeutung "
                                  "hat.")
                       .arg(location.folder);
    throw Error(Error::Kind::File, message);
}

} // namespace orbisk

#include "import/ImportSettings.h"

#include "Error.h"
#include "store/SeasonYear.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <optional>

namespace orbisk {
namespace {

// Reads one value as INI files are read: section and key without regard to case,
// the value as written (QSettings would take its backslashes as escapes).
std::optional<QString> readIniValue(const QString &path, const QString &section, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes); // written by an editor in an 8-bit code page
    bool inSection = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            inSection =
                line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0 || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

} // namespace

ImportFolder importFolder(const QString &leagueDir)
{
    const QString iniPath = QDir(leagueDir).filePath(QStringLiteral("ini/orbisk.ini"));
    ImportFolder result{kDefaultImportFolder, true};
    if (const auto value =
            readIniValue(iniPath, QStringLiteral("Import"), QStringLiteral("Verzeichnis"))) {
        result.folder = *value;
        result.isDefault = false;
    }
    // A settings file carried over may separate folders with backslashes.
    result.folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isRelativePath(result.folder) && !hasDriveLetter(result.folder))
        result.folder = QDir::cleanPath(QDir(leagueDir).filePath(result.folder));
    return result;
}

bool hasDriveLetter(const QString &folder)
{
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:([/\\\\]|$)"));
    return drive.match(folder).hasMatch();
}

QString findSeasonWorkbook(const QString &leagueDir, int year)
{
    const ImportFolder location = importFolder(leagueDir);
    const QDir folder(location.folder);
    const QString base = QStringLiteral("kicker") + seasonName(year);
    const QString xls = folder.filePath(base + QStringLiteral(".xls"));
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
                                  "eingetragen; der voreingestellte Ordner \"%1\" stammt aus "
                                  "Windows, und ein Laufwerksbuchstabe hat auf diesem System "
                                  "keine Bedeutung. Bitte [Import] Verzeichnis=… setzen oder "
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

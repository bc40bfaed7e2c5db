/*
 * Finds one INI value by reading the whole file on each call and scanning it line by line; the
 * first match wins and nothing is cached.
 */
#include "league/IniFile.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace orbisk {

std::optional<QString> readIniValue(const QString &path, const QString &section, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    // Latin-1 gives every byte a character, so this second decoding cannot fail.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes); // written by an editor in an 8-bit code page
    bool inSection = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        // Also removes the carriage return of Windows line ends.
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
        // The length test keeps a lone quote from counting as both the opening and the closing
        // one. Only the first "=" separates, so key="a=b" gives a=b.
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) &&
            value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

QString leagueIniPath(const QString &leagueDir)
{
    return QDir(leagueDir).filePath(QStringLiteral("ini/orbisk.ini"));
}

} // namespace orbisk

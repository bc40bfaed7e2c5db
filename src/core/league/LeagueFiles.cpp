#include "league/LeagueFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace orbisk {

namespace {

// The entry of `dir` named `part`, exactly or else without regard to case; empty if none.
QString findEntry(const QDir &dir, const QString &part)
{
    if (QFileInfo::exists(dir.filePath(part)))
        return part;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString findLeagueFile(const QString &leagueDir, const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    QDir dir(leagueDir.isEmpty() ? QDir::currentPath() : leagueDir);
    QStringList found;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
        const QString entry = findEntry(dir, part);
        if (entry.isEmpty())
            return {};
        found << entry;
        const bool last = i == parts.size() - 1;
        if (last ? !QFileInfo(dir.filePath(entry)).isFile() : !dir.cd(entry))
            return {};
    }
    return found.join(QLatin1Char('/'));
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(u'\0'));
}

QString findLeaguePicture(const QString &leagueDir, const QString &folder, const QString &fileName)
{
    if (!isPlainFileName(fileName))
        return {};
    return findLeagueFile(leagueDir, folder + QLatin1Char('/') + fileName);
}

} // namespace orbisk

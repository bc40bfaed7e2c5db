#include "league/LeagueFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace orbisk {

namespace {

// The entries of `dir` named `part`: the exact name first, then the others that equal it
// without regard to case.
QStringList matchingEntries(const QDir &dir, const QString &part)
{
    QStringList matches;
    if (QFileInfo::exists(dir.filePath(part)))
        matches << part;
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry != part && entry.compare(part, Qt::CaseInsensitive) == 0)
            matches << entry;
    }
    return matches;
}

// Follows parts[index…] from `dir`; a folder whose name differs only in case from another is
// searched too, so "bilder" and "Bilder" side by side both count.
QString findBelow(const QDir &dir, const QStringList &parts, qsizetype index)
{
    const QString &part = parts[index];
    if (part == QLatin1String(".") || part == QLatin1String(".."))
        return {};
    const bool last = index == parts.size() - 1;
    for (const QString &entry : matchingEntries(dir, part)) {
        if (last) {
            if (QFileInfo(dir.filePath(entry)).isFile())
                return entry;
            continue;
        }
        QDir next = dir;
        if (!next.cd(entry))
            continue;
        const QString rest = findBelow(next, parts, index + 1);
        if (!rest.isEmpty())
            return entry + QLatin1Char('/') + rest;
    }
    return {};
}

} // namespace

QString findLeagueFile(const QString &leagueDir, const QString &relative)
{
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    return findBelow(QDir(leagueDir.isEmpty() ? QDir::currentPath() : leagueDir), parts, 0);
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

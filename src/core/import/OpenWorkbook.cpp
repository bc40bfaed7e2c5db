// The one place that knows every reader: kept apart from the worksheet so that a program which
// only receives worksheets from orbisk-reader links none of the readers' libraries.
#include "import/WorkbookReader.h"

#include "import/ReaderSupport.h"

#include <QFile>
#include <QFileInfo>

namespace orbisk {

std::unique_ptr<WorkbookReader> openWorkbook(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw readers::missingFile(path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            Error::Kind::File,
            file.error() == QFileDevice::PermissionsError
                ? QStringLiteral("Die Arbeitsmappe \"%1\" darf nicht gelesen werden "
                                 "(fehlende Berechtigung).")
                      .arg(path)
                : QStringLiteral("Die Arbeitsmappe \"%1\" lässt sich nicht öffnen.").arg(path),
            file.errorString());
    // A season's workbook is a few kB; a larger file is not read into memory.
    const QByteArray content =
        file.size() > kMaxWorkbookBytes ? QByteArray() : file.read(kMaxWorkbookBytes + 1);
    if (file.size() > kMaxWorkbookBytes || content.size() > kMaxWorkbookBytes)
        throw readers::unreadable(path, QStringLiteral("sie ist größer als %1 MB")
                                            .arg(QString::number(kMaxWorkbookBytes >> 20)));
    file.close();

    static const QByteArray oleMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    static const QByteArray zipMagic("PK\x03\x04", 4);
    if (content.startsWith(oleMagic))
        return readers::openXls(path, content);
    if (content.startsWith(zipMagic))
        return readers::openZipWorkbook(path, content);
    if (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return readers::openCsv(path, content);
    throw readers::unreadable(path, content.isEmpty() ? QStringLiteral("sie ist leer") : QString());
}

} // namespace orbisk

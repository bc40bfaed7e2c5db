// orbisk-reader FILE SHEET: reads one worksheet of a workbook and writes its cells to standard
// output in the form of import/SheetTransfer.h.
// orbisk-reader --access FILE: reads the tables of an Access database and writes them in the form
// of migrate/AccessTransfer.h.
// The other programs run it in a process of its own with limits (import/ReaderProcess.h),
// because the libraries that read these files cannot be trusted with a damaged or hostile file.
#include "AccessReading.h"
#include "Error.h"
#include "import/ReaderSupport.h"
#include "import/SheetTransfer.h"
#include "import/WorkbookReader.h"
#include "migrate/AccessTransfer.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>
#include <new>

using namespace orbisk;

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("Aufruf: orbisk-reader DATEI TABELLENBLATT\n"
                   "       orbisk-reader --access DATEI\n",
                   stderr);
        return 2;
    }
    // Said before the file is touched: the parent tells a reader that never started (missing
    // library, too little memory to load) from a file that breaks it.
    const QByteArray start = readerStartLine();
    if (std::fwrite(start.constData(), 1, static_cast<std::size_t>(start.size()), stdout) !=
            static_cast<std::size_t>(start.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    const bool access = std::strcmp(argv[1], "--access") == 0;
    const QString path = QFile::decodeName(access ? argv[2] : argv[1]);
    QByteArray answer;
    try {
        if (access)
            answer = readAccessFile(path);
        else
            answer =
                encodeWorksheet(openWorkbook(path)->worksheet(QString::fromLocal8Bit(argv[2])));
    } catch (const Error &e) {
        answer = encodeError(e);
    } catch (const std::bad_alloc &) {
        answer = encodeError(
            access ? damagedAccessFile(path, QStringLiteral("das Lesen braucht mehr "
                                                            "Arbeitsspeicher als erlaubt"))
                   : readers::outOfMemory(path));
    } catch (const std::exception &e) {
        const QString problem = QStringLiteral("beim Lesen trat ein unerwarteter Fehler auf");
        answer = encodeError(
            access ? damagedAccessFile(path, problem, QString::fromLocal8Bit(e.what()))
                   : readers::unreadable(path, problem, QString::fromLocal8Bit(e.what())));
    }
    if (std::fwrite(answer.constData(), 1, static_cast<std::size_t>(answer.size()), stdout) !=
            static_cast<std::size_t>(answer.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}

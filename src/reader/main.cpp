// orbisk-reader FILE SHEET: reads one worksheet of a workbook and writes its cells to standard
// output in the form of import/SheetTransfer.h. The other programs run it in a process of its
// own with limits (import/ReaderProcess.h), because the libraries that read workbooks cannot be
// trusted with a damaged or hostile file.
#include "Error.h"
#include "import/ReaderSupport.h"
#include "import/SheetTransfer.h"
#include "import/WorkbookReader.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <exception>
#include <new>

using namespace orbisk;

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("Aufruf: orbisk-reader DATEI TABELLENBLATT\n", stderr);
        return 2;
    }
    // Said before the workbook is touched: the parent tells a reader that never started (missing
    // library, too little memory to load) from a workbook that breaks it.
    const QByteArray start = readerStartLine();
    if (std::fwrite(start.constData(), 1, static_cast<std::size_t>(start.size()), stdout) !=
            static_cast<std::size_t>(start.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    const QString path = QFile::decodeName(argv[1]);
    const QString sheet = QString::fromLocal8Bit(argv[2]);
    QByteArray answer;
    try {
        answer = encodeWorksheet(openWorkbook(path)->worksheet(sheet));
    } catch (const Error &e) {
        answer = encodeError(e);
    } catch (const std::bad_alloc &) {
        answer = encodeError(readers::outOfMemory(path));
    } catch (const std::exception &e) {
        answer = encodeError(
            readers::unreadable(path, QStringLiteral("beim Lesen trat ein unerwarteter Fehler auf"),
                                QString::fromLocal8Bit(e.what())));
    }
    if (std::fwrite(answer.constData(), 1, static_cast<std::size_t>(answer.size()), stdout) !=
            static_cast<std::size_t>(answer.size()) ||
        std::fflush(stdout) != 0)
        return 1;
    return 0;
}

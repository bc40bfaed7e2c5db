// A stand-in for orbisk-reader that misbehaves as the workbook's file name says: it crashes,
// spins, sleeps, floods, answers garbage or a well-formed answer that breaks a cap, or dies
// before it has started on the workbook. The import must turn each into one clear error.
#include "import/SheetTransfer.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

void answer(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

// A checksum line that fits the text before it.
QByteArray withChecksum(const QByteArray &body)
{
    return body + "END " + QByteArray::number(qChecksum(body), 16).rightJustified(4, '0') + '\n';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QString mode = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName();
    // As a reader that cannot load its libraries or live with its memory limit.
    if (mode == QLatin1String("killed-at-start"))
        std::raise(SIGKILL);
    if (mode == QLatin1String("exit-at-start"))
        return 127;
    answer(orbisk::readerStartLine());
    if (mode == QLatin1String("crash")) {
        std::raise(SIGSEGV);
    } else if (mode == QLatin1String("spin")) {
        volatile unsigned long n = 0;
        while (true)
            n = n + 1;
    } else if (mode == QLatin1String("sleep")) {
        std::this_thread::sleep_for(std::chrono::hours(1));
    } else if (mode == QLatin1String("memory")) {
        std::vector<char> hog(std::size_t{2} << 30, 'x'); // past the address-space limit
        std::printf("%c", hog.back());
    } else if (mode == QLatin1String("flood")) {
        const QByteArray chunk(1 << 16, 'A');
        while (true)
            answer(chunk);
    } else if (mode == QLatin1String("garbage")) {
        answer(QByteArray("\x89PNG\r\n\x1a\n nothing a parent can use", 34));
    } else if (mode == QLatin1String("truncated")) {
        orbisk::Worksheet sheet;
        sheet.setCell(1, 1, QStringLiteral("Name"));
        sheet.setCell(2, 1, QStringLiteral("Anna Berg"));
        const QByteArray whole = orbisk::encodeWorksheet(sheet);
        answer(whole.left(whole.size() - 12));
    } else if (mode == QLatin1String("checksum")) {
        orbisk::Worksheet sheet;
        sheet.setCell(2, 1, QStringLiteral("Anna Berg"));
        QByteArray whole = orbisk::encodeWorksheet(sheet);
        whole[whole.indexOf(QByteArray("A\0n\0", 4))] = 'E'; // "Enna Berg", the sum unchanged
        answer(whole);
    } else if (mode == QLatin1String("outside")) {
        answer(withChecksum(QByteArray("ORBISK-READER 1\nSHEET 1\n9999 1 1\nA\0\n", 36)));
    } else if (mode == QLatin1String("columns")) {
        answer(withChecksum(QByteArray("ORBISK-READER 1\nSHEET 1\n2 36 1\nA\0\n", 34)));
    } else if (mode == QLatin1String("exit")) {
        return 3;
    }
    return 0;
}

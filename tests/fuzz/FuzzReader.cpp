// One libFuzzer target per reader: the bytes are a workbook of that format (or, for "answer",
// what orbisk-reader sends its parent). Any outcome but a crash, a sanitizer report, a leak or
// a runaway allocation is fine: a damaged file may only end in orbisk::Error.
#include "Error.h"
#include "import/ReaderSupport.h"
#include "import/SheetTransfer.h"

#include <QByteArray>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

using namespace orbisk;

namespace {

const QString kSheet = QStringLiteral("Tagespunkte");

// FreeXL opens by path: the bytes go to a file in memory, named through /proc.
[[maybe_unused]] QString inMemoryFile(const QByteArray &content)
{
    static const int fd = memfd_create("orbisk-fuzz", 0);
    if (ftruncate(fd, 0) != 0 ||
        pwrite(fd, content.constData(), content.size(), 0) != content.size())
        __builtin_trap();
    return QStringLiteral("/proc/self/fd/%1").arg(QString::number(fd));
}

void readSheet(const QByteArray &content)
{
#if defined(ORBISK_FUZZ_FORMAT_xls)
    readers::openXls(inMemoryFile(content), content)->worksheet(kSheet);
#elif defined(ORBISK_FUZZ_FORMAT_xlsx)
    readers::openXlsxPackage(QStringLiteral("fuzz.xlsx"), content)->worksheet(kSheet);
#elif defined(ORBISK_FUZZ_FORMAT_ods)
    readers::openOdsPackage(QStringLiteral("fuzz.ods"), content)->worksheet(kSheet);
#elif defined(ORBISK_FUZZ_FORMAT_csv)
    readers::openCsv(QStringLiteral("fuzz.csv"), content)->worksheet(kSheet);
#elif defined(ORBISK_FUZZ_FORMAT_answer)
    decodeAnswer(content, QStringLiteral("fuzz"));
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > static_cast<std::size_t>(kMaxWorkbookBytes))
        return -1;
    try {
        readSheet(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const Error &) {
        // A clear error is the expected end of a damaged file.
    }
    return 0;
}

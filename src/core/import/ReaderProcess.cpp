#include "import/ReaderProcess.h"

#include "import/ReaderSupport.h"
#include "import/SheetTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <csignal>
#include <sys/resource.h>

namespace orbisk {
namespace {

// How much of the reader's error output is kept; it is a hint behind the message, no more.
constexpr qint64 kErrorOutputBytes = 64 * 1024;

void limit(int resource, rlim_t value)
{
    const rlimit bounds{value, value};
    setrlimit(resource, &bounds);
}

// The last non-empty line of the reader's error output, without control characters.
QString lastLine(QFile &file)
{
    file.seek(0);
    const QStringList lines = QString::fromUtf8(file.read(kErrorOutputBytes))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString line = lines.isEmpty() ? QString() : lines.back().trimmed().left(200);
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return line;
}

} // namespace

QString defaultReaderProgram()
{
    const QString folder = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir(folder).filePath(QStringLiteral("orbisk-reader"));
}

Worksheet readWorksheet(const QString &path, const QString &sheet,
                        const ReaderProcessOptions &options)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw readers::missingFile(path);
    const QString program = options.program.isEmpty() ? defaultReaderProgram() : options.program;
    if (!QFileInfo(program).isExecutable())
        throw Error(Error::Kind::File,
                    QStringLiteral("Das Leseprogramm für Arbeitsmappen \"%1\" fehlt; es gehört "
                                   "neben das Programm.")
                        .arg(QDir::toNativeSeparators(program)));

    // The reader's error output goes to a file it cannot grow past kErrorOutputBytes.
    QTemporaryFile errors;
    if (!errors.open())
        throw Error(Error::Kind::File,
                    QStringLiteral("Für das Lesen der Arbeitsmappe lässt sich keine temporäre "
                                   "Datei anlegen: %1")
                        .arg(errors.errorString()));
    QProcess process;
    process.setProgram(program);
    process.setArguments({path, sheet});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(errors.fileName());
    const qint64 memory = options.memoryBytes;
    const int cpu = options.cpuSeconds;
    process.setChildProcessModifier([memory, cpu] {
        // Runs in the child between fork and exec: only calls that are safe there.
        limit(RLIMIT_AS, static_cast<rlim_t>(memory));
        limit(RLIMIT_CPU, static_cast<rlim_t>(cpu));
        limit(RLIMIT_FSIZE, static_cast<rlim_t>(kErrorOutputBytes));
        limit(RLIMIT_CORE, 0);
    });

    const auto damaged = [&](const QString &what) {
        const QString hint = lastLine(errors);
        return readers::unreadable(
            path, hint.isEmpty() ? what : QStringLiteral("%1 (%2)").arg(what, hint));
    };

    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(options.timeoutMilliseconds))
        throw Error(Error::Kind::File,
                    QStringLiteral("Das Leseprogramm für Arbeitsmappen \"%1\" lässt sich nicht "
                                   "starten: %2")
                        .arg(QDir::toNativeSeparators(program), process.errorString()));

    // The answer is read as it comes, so that a runaway reader is stopped at the cap instead
    // of filling this process's memory.
    QByteArray answer;
    const qint64 cap = maxAnswerBytes();
    bool timedOut = false;
    bool tooLong = false;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = options.timeoutMilliseconds - clock.elapsed();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        process.waitForReadyRead(static_cast<int>(std::min<qint64>(left, 200)));
        answer += process.readAllStandardOutput();
        if (answer.size() > cap) {
            tooLong = true;
            break;
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    answer += process.readAllStandardOutput();

    if (timedOut)
        throw damaged(QStringLiteral("das Lesen dauerte länger als %1 Sekunden")
                          .arg(QString::number(options.timeoutMilliseconds / 1000)));
    if (tooLong)
        throw damaged(QStringLiteral("das Leseprogramm gab eine unbrauchbare Antwort (zu lang)"));
    if (process.exitStatus() == QProcess::CrashExit) {
        const int signal = process.exitCode();
        if (signal == SIGXCPU || signal == SIGKILL)
            throw damaged(QStringLiteral("das Lesen brauchte mehr als %1 Sekunden Rechenzeit")
                              .arg(QString::number(cpu)));
        throw damaged(QStringLiteral("das Leseprogramm ist abgestürzt (Signal %1)")
                          .arg(QString::number(signal)));
    }
    if (process.exitCode() != 0)
        throw damaged(QStringLiteral("das Leseprogramm endete mit Status %1")
                          .arg(QString::number(process.exitCode())));
    return decodeAnswer(answer, path);
}

} // namespace orbisk

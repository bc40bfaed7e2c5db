#include "import/ReaderProcess.h"

#include "TerminalText.h"
#include "import/ReaderSupport.h"
#include "import/SheetTransfer.h"
#include "migrate/AccessTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>

#include <csignal>
#include <functional>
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

// The last non-empty line of the reader's error output, with nothing a terminal would act on.
QString lastLine(QFile &file)
{
    file.seek(0);
    const QStringList lines = QString::fromUtf8(file.read(kErrorOutputBytes))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : TerminalSafeText(lines.back().trimmed().left(200));
}

} // namespace

QString defaultReaderProgram()
{
    const QString folder = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir(folder).filePath(QStringLiteral("orbisk-reader"));
}

namespace {

// What one run of the reader is for: its arguments, the largest answer it may give, and how
// its failures are told.
struct ReaderTask {
    QStringList arguments;
    qint64 answerCap;
    QString subject;         // "die Arbeitsmappe": what it reads, in the messages' words
    QString subjectGenitive; // "der Arbeitsmappe"
    std::function<Error(const QString &problem, const QString &detail)> damaged;
};

// Runs the reader under its limits and returns its answer without the start line.
QByteArray runReader(const ReaderTask &task, const ReaderProcessOptions &options)
{
    const QString program = options.program.isEmpty() ? defaultReaderProgram() : options.program;
    // The installation, not the file: named as such.
    const auto notStarted = [&](const QString &why, const QString &detail = QString()) {
        return Error(Error::Kind::File,
                     QStringLiteral("Das Leseprogramm orbisk-reader fehlt oder startet nicht "
                                    "(\"%1\" %2).")
                         .arg(QDir::toNativeSeparators(program), why),
                     detail);
    };
    const QFileInfo programInfo(program);
    if (!programInfo.exists())
        throw notStarted(QStringLiteral("gibt es nicht"));
    if (!programInfo.isFile() || !programInfo.isExecutable())
        throw notStarted(QStringLiteral("ist nicht ausführbar"));

    // The reader's error output goes to a file it cannot grow past kErrorOutputBytes.
    QTemporaryFile errors;
    if (!errors.open())
        throw Error(Error::Kind::File,
                    QStringLiteral("Für das Lesen %1 lässt sich keine temporäre Datei anlegen.")
                        .arg(task.subjectGenitive),
                    errors.errorString());
    QProcess process;
    process.setProgram(program);
    process.setArguments(task.arguments);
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

    QElapsedTimer clock;
    clock.start();
    process.start();
    if (!process.waitForStarted(options.timeoutMilliseconds))
        throw notStarted(QStringLiteral("lässt sich nicht starten"), process.errorString());

    // The answer is read as it comes, so that a runaway reader is stopped at the cap instead
    // of filling this process's memory.
    QByteArray answer;
    const QByteArray startLine = readerStartLine();
    const qint64 cap = startLine.size() + task.answerCap;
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

    // How the reader ended, and the last line of its error output: for those who ask.
    const bool crashed = process.exitStatus() == QProcess::CrashExit;
    QString detail = crashed ? QStringLiteral("Signal %1").arg(QString::number(process.exitCode()))
                             : QStringLiteral("Status %1").arg(QString::number(process.exitCode()));
    if (const QString hint = lastLine(errors); !hint.isEmpty())
        detail += QStringLiteral(": ") + hint;

    if (!answer.startsWith(startLine))
        throw notStarted(QStringLiteral("endete, bevor es %1 las").arg(task.subject), detail);
    answer.remove(0, startLine.size());
    const auto damaged = [&](const QString &what) { return task.damaged(what, detail); };
    if (timedOut)
        throw damaged(QStringLiteral("das Lesen dauerte länger als %1 Sekunden")
                          .arg(QString::number(options.timeoutMilliseconds / 1000)));
    if (tooLong)
        throw damaged(QStringLiteral("das Leseprogramm gab eine unbrauchbare Antwort (zu lang)"));
    if (crashed) {
        const int signal = process.exitCode();
        if (signal == SIGXCPU || signal == SIGKILL)
            throw damaged(QStringLiteral("das Lesen brauchte mehr als %1 Sekunden Rechenzeit")
                              .arg(QString::number(cpu)));
        throw damaged(QStringLiteral("das Leseprogramm ist beim Lesen abgestürzt"));
    }
    if (process.exitCode() != 0)
        throw damaged(QStringLiteral("das Leseprogramm brach das Lesen ab"));
    return answer;
}

} // namespace

Worksheet readWorksheet(const QString &path, const QString &sheet,
                        const ReaderProcessOptions &options)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw readers::missingFile(path);
    const ReaderTask task{{path, sheet},
                          maxAnswerBytes(),
                          QStringLiteral("die Arbeitsmappe"),
                          QStringLiteral("der Arbeitsmappe"),
                          [&](const QString &problem, const QString &detail) {
                              return readers::unreadable(path, problem, detail);
                          }};
    return decodeAnswer(runReader(task, options), path);
}

AccessFile readAccessDatabase(const QString &path, const ReaderProcessOptions &options)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw Error(Error::Kind::File,
                    QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(path));
    const ReaderTask task{{QStringLiteral("--access"), info.absoluteFilePath()},
                          kMaxAccessAnswerBytes,
                          QStringLiteral("die Datenbank"),
                          QStringLiteral("der Datenbank"),
                          [&](const QString &problem, const QString &detail) {
                              return damagedAccessFile(path, problem, detail);
                          }};
    return decodeAccessAnswer(runReader(task, options), path);
}

} // namespace orbisk

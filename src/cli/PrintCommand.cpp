// orbisk-cli print: the pages "Drucken" prints, as a PDF file.
#include "Command.h"
#include "ShowViews.h"

#include "Error.h"
#include "GridPainter.h"
#include "print/PrintJobs.h"

namespace orbisk::cli {

// The view as `show` builds it; the one place this command looks views up.
static View lookUpView(Context &context, const QString &name, const QString &season,
                       const QString &player)
{
    return buildRequestedView(context, name, season, player);
}

static int runPrint(Context &context)
{
    const QString season = context.takeOption(QStringLiteral("--season"));
    const QString player = context.takeOption(QStringLiteral("--player"));
    const QString pdf = context.takeOption(QStringLiteral("--pdf"));
    if (context.args.isEmpty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("print braucht den Namen einer Ansicht: %1.").arg(knownViews()));
    const QString name = context.args.takeFirst();
    context.expectNoMoreArgs();
    if (pdf.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("print braucht --pdf DATEI."));

    const View view = lookUpView(context, name, season, player);
    const std::vector<PrintJob> jobs = PrintJobsFor(name, view);
    if (jobs.empty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 hat keine Tabelle zum Drucken.").arg(name));
    print::WritePdf(pdf, jobs);
    return 0;
}

static Registration
    printCommand("print",
                 "print ANSICHT [--season JAHR] [--player NAME] --pdf DATEI\n"
                 "                                        die Seiten, die „Drucken“ druckt, als "
                 "PDF-Datei (A4)",
                 runPrint, true);

} // namespace orbisk::cli

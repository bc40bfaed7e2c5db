// orbisk-cli print: the pages "Drucken" prints, as a PDF file.
#include "Command.h"
#include "ViewRequest.h"

#include "Error.h"
#include "paint/GridPainter.h"
#include "views/ViewPrintJobs.h"

namespace orbisk::cli {

static int runPrint(Context &context)
{
    // Taken before takeViewRequest runs, so the option and its file name are no longer among the
    // arguments it sees.
    const QString pdf = context.takeOption(QStringLiteral("--pdf"));
    const ViewRequest request = takeViewRequest(context, QStringLiteral("print"));
    context.expectNoMoreArgs();
    if (pdf.isEmpty())
        throw Error(Error::Kind::Input, QStringLiteral("print braucht --pdf DATEI."));

    auto store = context.openStore();
    const View view = buildRequestedView(*store, request);
    // Turns the view into print jobs; a view without a table yields none. That case is reported
    // before WritePdf is called, so an existing file at the path is not touched.
    const std::vector<PrintJob> jobs = PrintJobsFor(*request.descriptor, view);
    if (jobs.empty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Ansicht %1 hat keine Tabelle zum Drucken.")
                        .arg(request.descriptor->slug));
    print::WritePdf(pdf, jobs);
    return 0;
}

// The closing true requests the offscreen platform of Qt Gui, which painting the pages needs.
static Registration
    printCommand("print",
                 "print ANSICHT [--season JAHR] [--player NAME [--player NAME]] --pdf DATEI\n"
                 "die Seiten, die „Drucken“ druckt, als PDF-Datei (A4)\n"
                 "Jede Ansicht von show lässt sich drucken; die Datei wird erst geschrieben, "
                 "wenn alle Seiten fertig sind.",
                 runPrint, true);

} // namespace orbisk::cli

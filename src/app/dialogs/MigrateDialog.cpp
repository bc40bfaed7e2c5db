/*
 * Leads through one sequence in a single window: fill in the fields, migrate(), then showReport()
 * swaps the start buttons for the report and the follow-up buttons. Both migrate() and
 * calculateAll() take the database path from the text in m_target, so showReport() locks the
 * fields to keep that path on the league just moved in. The work runs inside the call, with a
 * ProgressBarAdapter on the shared progress bar. A failure thrown as Error ends up as text in
 * m_message and leaves the dialog open.
 */
#include "dialogs/MigrateDialog.h"

#include "Error.h"
#include "calc/Calculation.h"
#include "import/ImportSettings.h"
#include "store/Datenmodul.h"
#include "widgets/ProgressBarAdapter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbisk::app {

namespace {

// A line edit with a "Durchsuchen…" button beside it.
QWidget *withBrowse(QLineEdit *edit, QWidget *parent, const std::function<QString()> &browse)
{
    // Adding the edit to this row's layout makes the row its parent. showReport() relies on that:
    // it disables parentWidget() of the edit, which covers the button too.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit, 1);
    auto *button = new QPushButton(QStringLiteral("Durchsuchen…"), row);
    layout->addWidget(button);
    // The lambda outlives this call, so it copies `browse`, which is a reference to the caller's
    // temporary. With the row as context, the connection ends when the row is destroyed. An empty
    // result, as from a cancelled file dialog, leaves the field as it was.
    QObject::connect(button, &QPushButton::clicked, row, [edit, browse] {
        if (const QString chosen = browse(); !chosen.isEmpty())
            edit->setText(QDir::toNativeSeparators(chosen));
    });
    return row;
}

} // namespace

MigrateDialog::MigrateDialog(QWidget *parent)
    : QDialog(parent), m_file(new QLineEdit(this)), m_target(new QLineEdit(this)),
      m_cleanNames(
          new QCheckBox(QStringLiteral("Steuerzeichen in Namen zu Leerzeichen machen"), this)),
      m_progress(new QProgressBar(this)), m_message(new QLabel(this)),
      m_report(new QPlainTextEdit(this)),
      m_start(new QPushButton(QStringLiteral("Übernehmen"), this)),
      m_calculate(new QPushButton(QStringLiteral("Berechnung für alle Saisons"), this)),
      m_open(new QPushButton(QStringLiteral("Liga öffnen"), this)),
      m_cancel(new QPushButton(QStringLiteral("Abbrechen"), this))
{
    setObjectName(QStringLiteral("AlteDatenbank"));
    setWindowTitle(QStringLiteral("Alte Datenbank übernehmen"));
    resize(680, 180);

    auto *form = new QFormLayout;
    // The filter names both cases of the ending, for systems where file name patterns tell them
    // apart.
    form->addRow(QStringLiteral("Alte Datenbank (.mdb):"), withBrowse(m_file, this, [this] {
                     return QFileDialog::getOpenFileName(
                         this, QStringLiteral("Alte Datenbank wählen"), QDir::homePath(),
                         QStringLiteral("Access-Datenbank (*.mdb *.MDB);;Alle Dateien (*)"));
                 }));
    form->addRow(QStringLiteral("Ordner der neuen Liga:"), withBrowse(m_target, this, [this] {
                     return QFileDialog::getExistingDirectory(
                         this, QStringLiteral("Ordner der neuen Liga: ein leerer Ordner"),
                         QDir::homePath());
                 }));
    form->addRow(QString(), m_cleanNames);

    m_progress->setObjectName(QStringLiteral("Warten_ProgressBar"));
    m_progress->hide();
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_report->setReadOnly(true);
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->hide();
    m_start->setDefault(true);

    // The roles only place the buttons. The box's own accepted and rejected signals are not
    // connected; each button's click is, so starting and calculating leave the dialog open.
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_start, QDialogButtonBox::ActionRole);
    buttons->addButton(m_calculate, QDialogButtonBox::ActionRole);
    buttons->addButton(m_open, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    // Shown with the report; the button box shows what it is given, so they are hidden after.
    m_calculate->hide();
    m_open->hide();
    connect(m_start, &QPushButton::clicked, this, [this] { migrate(); });
    connect(m_calculate, &QPushButton::clicked, this, [this] { calculateAll(); });
    connect(m_open, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_progress);
    layout->addWidget(m_message);
    layout->addWidget(m_report, 1);
    // While the report is hidden, this stretch takes the spare height and keeps the form at the
    // top. Once the report shows, its factor of 1 claims that height.
    layout->addStretch();
    layout->addWidget(buttons);
}

QString MigrateDialog::databasePath() const
{
    // Read from the field at each call, so it follows edits: "/home/liga " gives
    // "/home/liga/database/orbisk.db". An empty field would lead to a path under the current
    // folder, which is why migrate() turns empty fields away first.
    return QDir(QDir::fromNativeSeparators(m_target->text().trimmed()))
        .filePath(QStringLiteral("database/orbisk.db"));
}

void MigrateDialog::migrate()
{
    m_message->clear();
    const QString file = QDir::fromNativeSeparators(m_file->text().trimmed());
    const QString folder = QDir::fromNativeSeparators(m_target->text().trimmed());
    // The input checks throw Error like the move itself, so that one handler shows every such
    // message. They come before anything is written.
    try {
        if (file.isEmpty() || folder.isEmpty())
            throw Error(Error::Kind::Input,
                        QStringLiteral("Bitte die alte Datenbank und einen Ordner wählen."));
        // A folder that does not exist yet passes. Hidden entries count as content, so a folder
        // holding nothing but ".git" is refused.
        const QDir dir(folder);
        if (dir.exists() &&
            !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            throw Error(Error::Kind::Input,
                        QStringLiteral("Der Ordner %1 ist nicht leer; die neue Liga braucht einen "
                                       "leeren Ordner.")
                            .arg(QDir::toNativeSeparators(folder)));
        MigrationOptions options;
        options.cleanNames = m_cleanNames->isChecked();
        options.reader = m_readerOptions;
        ProgressBarAdapter progress(m_progress);
        // Stays disabled after a success, where showReport() hides the button. The handler below
        // enables it again, so that the user can correct the fields and retry.
        m_start->setEnabled(false);
        const MigrationReport report =
            MigrateAccessLeagueInto(databasePath(), file, options, &progress);
        // Set only after the move has returned, so folder() stays empty when the move fails. A
        // relative entry is made absolute against the current folder.
        m_folder = dir.absolutePath();
        // Ready for the next season's import, as a new league made in the window is.
        WriteNewLeagueImportSettings(m_folder);
        showReport(report);
    } catch (const Error &e) {
        m_start->setEnabled(true);
        m_progress->hide();
        m_message->setText(e.message());
    }
}

void MigrateDialog::showReport(const MigrationReport &report)
{
    qsizetype rows = 0;
    for (const auto &[table, count] : report.tables)
        rows += count;
    // A season that was not calculated has no fresh result to compare with and is not counted.
    // With 20 seasons, 18 of them calculated and 3 of those different, this gives 3.
    const auto differing =
        std::count_if(report.seasons.begin(), report.seasons.end(), [](const SeasonCheck &check) {
            return check.calculated && !check.storedEqualsFresh;
        });
    QString summary = QStringLiteral("Die Liga ist übernommen: %1 Tabellen, %2 Zeilen, %3 "
                                     "Saisons.")
                          .arg(QString::number(report.tables.size()), QString::number(rows),
                               QString::number(report.seasons.size()));
    if (differing > 0)
        summary += QStringLiteral(" Bei %1 Saison(s) weicht die gespeicherte Statistik von einer "
                                  "neuen Berechnung ab; „Berechnung für alle Saisons“ berechnet "
                                  "alle neu.")
                       .arg(differing);
    m_message->setText(summary);
    m_report->setPlainText(MigrationReportToText(report));
    m_report->show();
    // Makes room for the report without shrinking a dialog the user has enlarged: a height of 180
    // becomes 440, while 600 stays 600.
    resize(width(), std::max(height(), 440));
    // The rows with their "Durchsuchen…" buttons.
    m_file->parentWidget()->setEnabled(false);
    m_target->parentWidget()->setEnabled(false);
    m_cleanNames->setEnabled(false);
    m_start->hide();
    m_cancel->hide();
    m_calculate->show();
    m_open->show();
    // The former default button is hidden now, so Enter moves on to opening the league.
    m_open->setDefault(true);
}

void MigrateDialog::calculateAll()
{
    try {
        ProgressBarAdapter progress(m_progress);
        // Opens the new league's database for this run only; the path still matches the move
        // because the fields are locked by then.
        auto store = TDatenmodul1::open(databasePath());
        const std::vector<CalculationResult> results = RunAllCalculations(*store, &progress);
        m_message->setText(QStringLiteral("Alle %1 Saisons sind neu berechnet.")
                               .arg(QString::number(results.size())));
        // Reached only when every calculation returned, so after an Error the button can be
        // pressed again.
        m_calculate->setEnabled(false);
    } catch (const Error &e) {
        m_message->setText(e.message());
    }
}

} // namespace orbisk::app

/*
 * Builds the whole dialog in its constructor from one ImportPreview: the texts become labels, the
 * season becomes the grid held in m_grid, and the warnings become list items. The preview is only
 * read there, not kept as a member. The two buttons end the dialog through accept() and reject(),
 * so the caller learns the choice from the dialog's result.
 */
#include "dialogs/ImportPreviewDialog.h"

#include "SeasonYear.h"
#include "widgets/Fonts.h"
#include "widgets/GridWidget.h"

#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orbisk::app {

namespace {

QLabel *label(const QString &name, const QString &text, QWidget *parent)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(name);
    result->setWordWrap(true);
    // Texts from the workbook and the database are shown as they are, never as markup.
    result->setTextFormat(Qt::PlainText);
    return result;
}

} // namespace

ImportPreviewDialog::ImportPreviewDialog(const ImportPreview &preview, QWidget *parent)
    : QDialog(parent), m_grid(ImportPreviewGrid(preview))
{
    setObjectName(QStringLiteral("dlgImportVorschau"));
    setWindowTitle(
        QStringLiteral("Import der Saison %1 – Vorschau").arg(seasonCaption(preview.year)));
    setFont(sansFont(11));

    auto *layout = new QVBoxLayout(this);
    m_summary = label(QStringLiteral("lbZusammenfassung"), ImportPreviewSummary(preview), this);
    m_summary->setFont(sansFont(16, true));
    layout->addWidget(m_summary);
    // The three texts go into one arg() call, which fills the places in a single pass: a workbook
    // path that contains "%2" is shown as it is. Chained calls would replace it.
    layout->addWidget(label(QStringLiteral("lbArbeitsmappe"),
                            QStringLiteral("Arbeitsmappe: %1 · letzter Spieltag %2 → %3")
                                .arg(QDir::toNativeSeparators(preview.workbook),
                                     QString::number(preview.lastMatchdayBefore),
                                     QString::number(preview.lastMatchdayAfter)),
                            this));

    m_gridWidget = new GridWidget(m_selection, this);
    // The widget gets the address of the member, which the initialiser list has already filled. A
    // local Grid would be gone once the constructor returns.
    m_gridWidget->setGrid(&m_grid);
    // The base text size, so that a whole season fits the dialog.
    m_gridWidget->setMaxTextScale(1.0);
    // The only row with a stretch factor, so spare height goes to the grid.
    layout->addWidget(m_gridWidget, 1);
    layout->addWidget(label(QStringLiteral("lbLegende"), ImportPreviewLegend(), this));

    layout->addWidget(label(QStringLiteral("lbWarnungen"),
                            preview.warnings.empty() ? QStringLiteral("Keine Warnungen.")
                                                     : QStringLiteral("Warnungen:"),
                            this));
    m_warnings = new QListWidget(this);
    m_warnings->setObjectName(QStringLiteral("lstWarnungen"));
    m_warnings->setWordWrap(true);
    for (const ImportWarning &warning : preview.warnings)
        m_warnings->addItem(warning.text);
    m_warnings->setVisible(!preview.warnings.empty());
    // As high as its lines, so that the grid keeps the room.
    m_warnings->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Maximum makes the size hint the upper limit, and AdjustToContents above makes that hint
    // follow the rows; the limit fits the warnings only with both.
    m_warnings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_warnings);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_accept = new QPushButton(QStringLiteral("Übernehmen"), this);
    m_accept->setObjectName(QStringLiteral("btUebernehmen"));
    m_cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_cancel->setObjectName(QStringLiteral("btAbbrechen"));
    // With warnings, Enter does not take the workbook over unread.
    (preview.warnings.empty() ? m_accept : m_cancel)->setDefault(true);
    buttons->addWidget(m_accept);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_accept, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // As wide as the grid wants, within the screen.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableSize() : QSize(1280, 800);
    // Multiplying before dividing matters in whole numbers, as 9 / 10 alone is 0. On 1366 x 768
    // the limits are 1229 wide and 691 high; on 1920 x 1080 they are 1728 wide and 720 high, since
    // the fixed 720 is then the smaller one.
    resize(std::min(m_gridWidget->contentWidth() + 40, available.width() * 9 / 10),
           std::min(720, available.height() * 9 / 10));
}

} // namespace orbisk::app

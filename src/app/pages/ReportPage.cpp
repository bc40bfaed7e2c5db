/*
 * Shows the report of one match day as a scaled sheet and gives it out as text, PNG or PDF. fill()
 * reads the reports of the whole season into m_reports, so switching the match day afterwards
 * needs no further reading. showMatchday() is the one place that moves the combo box, the sheet
 * and the page's content together; copying and saving start from the combo box's current day. The
 * sheet holds a pointer into m_reports, which ties its use to the life of that vector's elements.
 */
#include "pages/ReportPage.h"

#include "Error.h"
#include "paint/ReportSheet.h"
#include "report/ReportText.h"
#include "report/ReportView.h"
#include "widgets/Fonts.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace orbisk::app {

// The sheet, scaled to the page's width (never above its own size).
class SheetWidget : public QWidget {
public:
    explicit SheetWidget(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Pn_Spieltagsbericht"));
    }

    // Keeps only the pointer, so the report must outlive its display. The widget's size is fixed,
    // so the new height takes effect when fitWidth() next runs.
    void setReport(const MatchdayReport *report)
    {
        m_report = report;
        m_height = report ? paint::SheetHeight(*report) : 0;
        updateGeometry();
        update();
    }
    // As wide as `width`, but no wider than a tall phone picture looks on a desktop screen.
    void fitWidth(int width)
    {
        const double shown = std::min(width, kShownWidth);
        // A viewport of 1000 pixels arrives as 984 and is capped at 760 before the division. The
        // lower bound of 0.3 keeps a tiny or negative width from shrinking the sheet to nothing.
        m_scale = std::clamp(shown / paint::kSheetWidth, 0.3, 1.0);
        setFixedSize(static_cast<int>(paint::kSheetWidth * m_scale),
                     static_cast<int>(m_height * m_scale));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!m_report)
            return;
        QPainter painter(this);
        // PaintSheet() draws in the sheet's own measure; the painter's scale brings that down to
        // the widget's size.
        painter.scale(m_scale, m_scale);
        paint::PaintSheet(painter, *m_report);
    }

private:
    static constexpr int kShownWidth = 760;
    const MatchdayReport *m_report = nullptr;
    int m_height = 0;
    double m_scale = 1;
};

namespace {

// Keeps the sheet as wide as the scroll area shows.
class FittingScrollArea : public QScrollArea {
public:
    FittingScrollArea(SheetWidget *sheet, QWidget *parent) : QScrollArea(parent), m_sheet(sheet)
    {
        // setWidget() takes ownership of the sheet, which is why the page can make it without a
        // parent.
        setWidget(sheet);
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setFrameShape(QFrame::NoFrame);
    }
    void fit() { m_sheet->fitWidth(viewport()->width() - 16); }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        fit();
    }

private:
    SheetWidget *m_sheet;
};

} // namespace

ReportPage::ReportPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_matchday(new QComboBox(this)),
      m_copy(new QPushButton(QStringLiteral("Text kopieren"), this)),
      m_save(new QPushButton(QStringLiteral("Als Bild speichern…"), this)),
      m_sheet(new SheetWidget(nullptr))
{
    m_matchday->setObjectName(QStringLiteral("cbSpieltag"));
    m_copy->setObjectName(QStringLiteral("bt_TextKopieren"));
    m_save->setObjectName(QStringLiteral("bt_BildSpeichern"));
    m_copy->setToolTip(QStringLiteral("Den Bericht als Text für den Gruppenchat kopieren"));
    m_save->setToolTip(QStringLiteral("Den Bericht als Bild (PNG) oder als PDF-Seite speichern"));

    auto *label = new QLabel(QStringLiteral("Spieltag:"), this);
    label->setBuddy(m_matchday);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(12, 8, 12, 8);
    bar->addWidget(label);
    bar->addWidget(m_matchday);
    bar->addSpacing(24);
    bar->addWidget(m_copy);
    bar->addWidget(m_save);
    bar->addStretch();

    auto *area = new FittingScrollArea(m_sheet, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(area, 1);

    // QComboBox emits activated for the user's choice only, so clear(), addItem() and
    // setCurrentIndex() elsewhere do not lead back here.
    connect(m_matchday, &QComboBox::activated, this,
            [this](int index) { showMatchday(m_matchday->itemData(index).toInt()); });
    connect(m_copy, &QPushButton::clicked, this, [this] { copyText(); });
    connect(m_save, &QPushButton::clicked, this, [this] { askAndSave(); });
    // A report of another height does not resize the page, so no resize event would fit the sheet;
    // it is done when filled is emitted.
    connect(this, &ViewPage::filled, area, [area] { area->fit(); });
}

void ReportPage::fill(const ViewContext &context)
{
    const SeasonModel *model = context.season;
    if (!model)
        throw Error(Error::Kind::Database,
                    QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen."));
    // A season without an imported match day has no report: say so as the command does.
    const int newest = ReportMatchday(*model, std::nullopt);
    // Read into a local first: if this throws, the page keeps its old reports and the sheet's
    // pointer stays valid.
    std::vector<MatchdayReport> reports =
        ReadSeasonReports(context.reader(), *model, context.names);
    // The sheet must let go of its report before the assignment below destroys the old ones.
    m_sheet->setReport(nullptr);
    m_reports = std::move(reports);
    m_matchday->clear();
    for (const MatchdayReport &report : m_reports)
        m_matchday->addItem(QStringLiteral("%1. Spieltag").arg(report.matchday), report.matchday);
    showMatchday(context.argument > 0 ? ReportMatchday(*model, context.argument) : newest);
}

void ReportPage::picked(int argument)
{
    if (argument > 0 && argument <= static_cast<int>(m_reports.size()))
        showMatchday(argument);
}

// Relies on match day n standing at index n - 1, both in m_reports and in the combo box. A day
// below 1 or past the last report changes nothing.
void ReportPage::showMatchday(int matchday)
{
    if (matchday < 1 || matchday > static_cast<int>(m_reports.size()))
        return;
    const MatchdayReport &report = m_reports[static_cast<std::size_t>(matchday - 1)];
    m_matchday->setCurrentIndex(matchday - 1);
    m_sheet->setReport(&report);
    setContent(ReportView(report));
}

int ReportPage::shownMatchday() const
{
    return m_reports.empty() ? 0 : m_matchday->currentData().toInt();
}

// The pointer leads into m_reports and holds until the next fill() replaces them; it is null while
// there are none.
const MatchdayReport *ReportPage::shownReport() const
{
    const int day = shownMatchday();
    return day > 0 ? &m_reports[static_cast<std::size_t>(day - 1)] : nullptr;
}

QString ReportPage::reportText() const
{
    const MatchdayReport *report = shownReport();
    return report ? ReportText(*report) : QString();
}

void ReportPage::saveSheet(const QString &path) const
{
    const MatchdayReport *report = shownReport();
    if (!report)
        return;
    // Any ending other than .pdf is written as PNG. An Error raised while writing is left to the
    // caller; askAndSave() turns it into a message box.
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        paint::WriteSheetPdf(path, *report);
    else
        paint::WriteSheetPng(path, *report);
}

void ReportPage::copyText()
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(reportText());
}

void ReportPage::askAndSave()
{
    const MatchdayReport *report = shownReport();
    if (!report)
        return;
    // The match day is padded to two digits, so day 7 gives a name ending in -07.png. Without a
    // league folder the name starts in the current directory.
    const QString suggested =
        QStringLiteral("%1/spieltagsbericht-%2-%3.png")
            .arg(leagueDir().isEmpty() ? QStringLiteral(".") : leagueDir(), report->season())
            .arg(report->matchday, 2, 10, QLatin1Char('0'));
    QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Als Bild speichern"), suggested,
                                     QStringLiteral("PNG-Bild (*.png);;PDF-Datei (*.pdf)"));
    if (path.isEmpty())
        return;
    // The ending decides the format in saveSheet(), so a name without one of the two gets .png:
    // bericht becomes bericht.png and bericht.jpg becomes bericht.jpg.png.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) &&
        !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    try {
        saveSheet(path);
    } catch (const Error &error) {
        QMessageBox::warning(this, window()->windowTitle(), error.message());
    }
}

} // namespace orbisk::app

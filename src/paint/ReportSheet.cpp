/*
 * Lays out a matchday report as one tall sheet and delivers it as a height, a painting, a picture,
 * a PNG or a PDF. The layout runs once without a painter to learn the height and again with one to
 * draw, through the same code. Its sections share a vertical cursor, m_y: each starts there and
 * leaves it below itself, so their order in layOut() is the order on the sheet. Files are written
 * through a temporary that replaces the target after everything has succeeded.
 */
#include "paint/ReportSheet.h"

#include "Error.h"
#include "SeasonYear.h"
#include "report/ReportText.h"
#include "report/ReportWords.h"
#include "rules/Repdigit.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace orbisk::paint {

namespace {

// The league's colours: maroon and white, with the grids' lime, red and yellow as accents.
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kPaper(0xfa, 0xf8, 0xf4);
const QColor kInk(0x1a, 0x1a, 0x1a);
const QColor kGrey(0x6b, 0x6b, 0x6b);
const QColor kLine(0xdd, 0xd8, 0xd0);
const QColor kWin(0x2e, 0x8b, 0x2e);
const QColor kLoss(0xc0, 0x28, 0x28);
const QColor kRepdigit(0xff, 0xe0, 0x40);

// Lengths are in sheet pixels. With a width of 1080 the margins leave 1080 - 2 * 48 = 984 for the
// content.
constexpr double kMargin = 48;
constexpr double kGap = 28;
constexpr int kTableRows = 10;
// This limit also caps the list of repdigits.
constexpr int kShownPayers = 30;
constexpr int kShownNews = 8;

// A name does not break between first name and surname.
QString unbroken(const QString &name)
{
    return QString(name).replace(QLatin1Char(' '), QChar(0x00A0));
}

QFont sheetFont(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // Enforces the sheet's smallest text: a request for 20 pixels would yield 28. Sizes are in
    // pixels so that the layout does not depend on the resolution of the target device.
    font.setPixelSize(std::max(pixels, kSheetSmallestText));
    font.setBold(bold);
    return font;
}

// Walks the sheet from top to bottom; paints only with a painter, so that measuring and
// painting lay out the same.
class Sheet {
public:
    // A null painter means measuring. The report is held by reference and must outlive the sheet.
    Sheet(QPainter *painter, const MatchdayReport &report) : m_p(painter), m_report(report) {}

    // Use each object for one pass: m_y is not reset, so a second call would continue below the
    // first. The result is the full height, fractions included.
    double layOut()
    {
        header();
        dayCards();
        table();
        payers();
        repdigits();
        news();
        footer();
        return m_y;
    }

private:
    double inner() const { return kSheetWidth - 2 * kMargin; }

    // The height of `text` wrapped into `width`.
    static double wrappedHeight(const QFont &font, double width, const QString &text)
    {
        // The box is far taller than the text needs, so that the width alone decides the wrapping.
        return QFontMetricsF(font)
            .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text)
            .height();
    }

    // The height of `box` is ignored, and callers pass 0; the real height comes from wrapping the
    // content into the box's width. It is returned with or without a painter, which lets callers
    // advance their y the same way in both passes.
    double text(const QFont &font, const QColor &colour, const QRectF &box, int flags,
                const QString &content)
    {
        const double height = wrappedHeight(font, box.width(), content);
        if (m_p) {
            m_p->setFont(font);
            m_p->setPen(colour);
            m_p->drawText(QRectF(box.x(), box.y(), box.width(), height), flags | Qt::TextWordWrap,
                          content);
        }
        return height;
    }

    void fill(const QRectF &box, const QColor &colour)
    {
        if (m_p)
            m_p->fillRect(box, colour);
    }

    // Lays out (and with a painter paints) without painting: measuring a block before its
    // background is filled.
    template <typename Block> double measured(Block block)
    {
        // The painter is taken away while the block runs and put back afterwards. The block must
        // return its height and leave m_y alone, since callers run it again to paint and the
        // cursor would otherwise move twice.
        QPainter *keep = m_p;
        m_p = nullptr;
        const double height = block();
        m_p = keep;
        return height;
    }

    void header()
    {
        const double top = m_y;
        // These texts run twice: once to learn the band's height and once to paint. The fill has
        // to come in between, or it would cover the letters. The 36 pixels at the start and at the
        // end are the band's inner padding.
        const auto texts = [this, top] {
            const double x = kMargin;
            double y = top + 36;
            y += text(sheetFont(28), QColor(0xf0, 0xd8, 0xd8), {x, y, inner(), 0}, Qt::AlignLeft,
                      QStringLiteral("ORBISK · SPIELTAGSBERICHT"));
            y += 6;
            y += text(sheetFont(76, true), Qt::white, {x, y, inner(), 0}, Qt::AlignLeft,
                      QStringLiteral("%1. Spieltag").arg(m_report.matchday));
            y += text(sheetFont(36), Qt::white, {x, y, inner(), 0}, Qt::AlignLeft,
                      QStringLiteral("Saison %1").arg(seasonCaption(m_report.year)));
            return y + 36 - top;
        };
        const double height = measured(texts);
        fill({0, top, static_cast<double>(kSheetWidth), height}, kMaroon);
        texts();
        m_y = top + height + kGap;
    }

    // One card: its caption, the names and the points; returns its height.
    double card(double x, double width, const char *caption, const QColor &accent,
                const std::vector<ReportScore> &scores)
    {
        // A card starts at m_y but does not move it, so that two cards can stand side by side. The
        // extra 10 pixels on the left leave room for the accent bar that dayCards draws. For a
        // card 478 wide, the text gets 478 - 48 - 10 = 420.
        const double pad = 24;
        double y = m_y + pad;
        const double w = width - 2 * pad - 10;
        const double left = x + pad + 10;
        y += text(sheetFont(28, true), accent, {left, y, w, 0}, Qt::AlignLeft,
                  QString::fromUtf8(caption));
        y += 8;
        QStringList names;
        for (const ReportScore &s : scores)
            names << unbroken(s.name);
        y += text(sheetFont(38, true), kInk, {left, y, w, 0}, Qt::AlignLeft,
                  names.isEmpty() ? QStringLiteral("keiner") : JoinNames(names));
        // Without scores the card shows "keiner" and no points. With several names the points of
        // the first stand for all, marked "je", so the list must hold equal scores.
        if (!scores.empty()) {
            y += 4;
            y += text(sheetFont(44, true), accent, {left, y, w, 0}, Qt::AlignLeft,
                      (scores.size() > 1 ? QStringLiteral("je ") : QString()) +
                          PointsText(scores.front().punkte));
        }
        return y + pad - m_y;
    }

    void dayCards()
    {
        // The content width of 984 less one gap of 28 gives two cards of 478 each; the right one
        // starts at 48 + 478 + 28 = 554.
        const double width = (inner() - kGap) / 2;
        const double right = kMargin + width + kGap;
        // Both cards get the height of the taller one, so their backgrounds end level even when
        // one lists more names.
        const double height = measured([&] {
            return std::max(card(kMargin, width, "TAGESSIEG", kWin, m_report.winners),
                            card(right, width, "LETZTER", kLoss, m_report.losers));
        });
        for (const auto &[x, accent] : {std::pair{kMargin, kWin}, std::pair{right, kLoss}}) {
            fill({x, m_y, width, height}, Qt::white);
            fill({x, m_y, 10, height}, accent);
        }
        // The texts follow the backgrounds, at the same positions as in the measuring pass.
        card(kMargin, width, "TAGESSIEG", kWin, m_report.winners);
        card(right, width, "LETZTER", kLoss, m_report.losers);
        m_y += height + kGap;
    }

    void sectionTitle(const QString &title)
    {
        // The rule lies 4 pixels below the title and is 3 thick, so the step of 16 leaves 9 pixels
        // free before the content.
        m_y += text(sheetFont(34, true), kMaroon, {kMargin, m_y, inner(), 0}, Qt::AlignLeft, title);
        fill({kMargin, m_y + 4, inner(), 3}, kMaroon);
        m_y += 16;
    }

    void table()
    {
        // An empty list drops the whole section, title included; the payers, repdigits and news do
        // the same.
        if (m_report.table.empty())
            return;
        sectionTitle(QStringLiteral("Tabelle"));
        const double rowHeight = 56;
        const QFont plain = sheetFont(32);
        const QFont bold = sheetFont(32, true);
        const int shown = std::min(kTableRows, static_cast<int>(m_report.table.size()));
        for (int i = 0; i < shown; ++i) {
            const ReportTableRow &row = m_report.table[static_cast<std::size_t>(i)];
            const QRectF line(kMargin, m_y, inner(), rowHeight);
            fill(line, i % 2 == 0 ? QColor(Qt::white) : QColor(0xf2, 0xee, 0xe8));
            // The highlight goes on after the row's stripe and before its text. It reaches from
            // 190 to 10 pixels before the right edge, and the number ends 20 before it, inside the
            // box.
            if (IsRepdigit(row.punkte))
                fill({kMargin + inner() - 190, m_y + 6, 180, rowHeight - 12}, kRepdigit);
            // Despite its name this is the top of the text, chosen so that one line sits centred
            // in the row's 56 pixels.
            const double baseline = m_y + (rowHeight - QFontMetricsF(plain).height()) / 2;
            // The columns, counted from the left margin: place 0 to 70, move 84 to 174, name 180
            // to 784, points 794 to 964.
            text(bold, kInk, {kMargin, baseline, 70, 0}, Qt::AlignRight,
                 QStringLiteral("%1.").arg(row.platz));
            const QString move = MoveText(row);
            // The colour follows the first character of the move text: an up arrow is green, a
            // down arrow red, anything else grey.
            const QColor moveColour = move.startsWith(QChar(0x2191))   ? kWin
                                      : move.startsWith(QChar(0x2193)) ? kLoss
                                                                       : kGrey;
            text(bold, moveColour, {kMargin + 84, baseline, 90, 0}, Qt::AlignLeft,
                 move == QStringLiteral("=") ? QStringLiteral("–") : move);
            // The name is shortened to fit its 604 pixels because text() wraps, and a second line
            // would run into the next row of fixed height.
            text(plain, kInk, {kMargin + 180, baseline, inner() - 180 - 200, 0}, Qt::AlignLeft,
                 elided(plain, row.name, inner() - 180 - 200));
            text(bold, kInk, {kMargin + inner() - 190, baseline, 170, 0}, Qt::AlignRight,
                 QString::number(row.punkte));
            m_y += rowHeight;
        }
        // With 25 rows in the table, 10 are shown and the line below says "… und 15 weitere".
        const int left = static_cast<int>(m_report.table.size()) - shown;
        if (left > 0) {
            m_y += 8;
            m_y += text(sheetFont(28), kGrey, {kMargin, m_y, inner(), 0}, Qt::AlignLeft,
                        QStringLiteral("… und %1 weitere").arg(left));
        }
        m_y += kGap;
    }

    static QString elided(const QFont &font, const QString &content, double width)
    {
        return QFontMetricsF(font).elidedText(content, Qt::ElideRight, width);
    }

    void paragraph(const QString &line, int pixels = 30)
    {
        m_y += text(sheetFont(pixels), kInk, {kMargin, m_y, inner(), 0}, Qt::AlignLeft, line);
        // Callers that end a section subtract these 10 pixels from the gap they add.
        m_y += 10;
    }

    void payers()
    {
        if (m_report.payers.empty())
            return;
        sectionTitle(QStringLiteral("Zahlende"));
        QStringList names;
        const int shown = std::min(kShownPayers, static_cast<int>(m_report.payers.size()));
        for (int i = 0; i < shown; ++i)
            names << unbroken(m_report.payers[static_cast<std::size_t>(i)].name);
        const int left = static_cast<int>(m_report.payers.size()) - shown;
        // JoinNames is used when the list is complete. A cut list is joined with commas and ends
        // in the count: 36 payers give 30 names and "… und 6 weitere".
        paragraph(left > 0 ? names.join(QStringLiteral(", ")) +
                                 QStringLiteral(" … und %1 weitere").arg(left)
                           : JoinNames(names));
        // The paragraph has already left 10 pixels, so the distance to the next section comes to
        // 28.
        m_y += kGap - 10;
    }

    void repdigits()
    {
        if (m_report.repdigits.empty())
            return;
        sectionTitle(QStringLiteral("Schnapszahlen"));
        QStringList items;
        const int shown = std::min(kShownPayers, static_cast<int>(m_report.repdigits.size()));
        for (int i = 0; i < shown; ++i) {
            const ReportScore &s = m_report.repdigits[static_cast<std::size_t>(i)];
            // The no-break space keeps a number on the same line as its name. Both values go into
            // one arg() call, so a percent sign with a digit inside a name is not taken for a
            // placeholder.
            items << QStringLiteral("%1\u00A0%2").arg(unbroken(s.name), QString::number(s.punkte));
        }
        const int left = static_cast<int>(m_report.repdigits.size()) - shown;
        paragraph(items.join(QStringLiteral(", ")) +
                  (left > 0 ? QStringLiteral(" … und %1 weitere").arg(left) : QString()));
        m_y += kGap - 10;
    }

    void news()
    {
        if (m_report.news.isEmpty())
            return;
        sectionTitle(QStringLiteral("Meldungen"));
        const int shown = std::min(kShownNews, static_cast<int>(m_report.news.size()));
        for (int i = 0; i < shown; ++i) {
            // The item's top is kept because text() moves m_y on by one or more lines, while the
            // square belongs beside the first line.
            const double top = m_y;
            m_y += text(sheetFont(30), kInk, {kMargin + 32, m_y, inner() - 32, 0}, Qt::AlignLeft,
                        m_report.news[i]);
            fill({kMargin + 4, top + 12, 14, 14}, kMaroon);
            m_y += 12;
        }
        if (shown < m_report.news.size())
            paragraph(
                QStringLiteral("… und %1 weitere Meldungen").arg(m_report.news.size() - shown), 28);
        // The last item has left 12 pixels, which makes 28 in all; after the closing paragraph,
        // which leaves 10, it is 26.
        m_y += kGap - 12;
    }

    void footer()
    {
        fill({0, m_y, static_cast<double>(kSheetWidth), 3}, kLine);
        m_y += 16;
        m_y += text(sheetFont(28), kGrey, {kMargin, m_y, inner(), 0}, Qt::AlignLeft,
                    QStringLiteral("Orbisk Statistik · %1 Mitglieder").arg(m_report.members));
        m_y += 24;
    }

    // Not owned; null during a measuring pass, and for a while inside measured().
    QPainter *m_p;
    const MatchdayReport &m_report;
    // The top of whatever is laid out next, in sheet pixels.
    double m_y = 0;
};

// `write` receives the open file and reports failure by throwing. The exception then passes the
// commit by, and QSaveFile leaves an existing target untouched. `kind` is used for the messages.
template <typename Write> void writeWhole(const QString &path, const char *kind, Write write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(Error::Kind::File,
                    QStringLiteral("Die %1-Datei %2 lässt sich nicht anlegen: %3")
                        .arg(QString::fromLatin1(kind), path, file.errorString()));
    write(file);
    if (!file.commit())
        throw Error(Error::Kind::File,
                    QStringLiteral("Die %1-Datei %2 ließ sich nicht schreiben: %3")
                        .arg(QString::fromLatin1(kind), path, file.errorString()));
}

} // namespace

int SheetHeight(const MatchdayReport &report)
{
    // Rounded up, so that a layout of 1500.2 pixels gets 1501 and its last line is not cut.
    return static_cast<int>(std::ceil(Sheet(nullptr, report).layOut()));
}

void PaintSheet(QPainter &painter, const MatchdayReport &report)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The paper goes under everything, so the height must be known first; that takes a complete
    // measuring pass before the painting one.
    painter.fillRect(QRectF(0, 0, kSheetWidth, SheetHeight(report)), kPaper);
    Sheet(&painter, report).layOut();
    painter.restore();
}

QImage SheetImage(const MatchdayReport &report)
{
    QImage image(kSheetWidth, SheetHeight(report), QImage::Format_RGB32);
    // A new QImage has undefined contents until it is filled.
    image.fill(kPaper);
    QPainter painter(&image);
    PaintSheet(painter, report);
    // The painter has to let go of the image before the image is handed out.
    painter.end();
    return image;
}

void WriteSheetPng(const QString &path, const MatchdayReport &report)
{
    // The picture is finished before the file is opened. The format is named in the save call
    // because a device offers no file suffix to derive it from.
    const QImage image = SheetImage(report);
    writeWhole(path, "PNG", [&](QSaveFile &file) {
        if (!image.save(&file, "PNG"))
            throw Error(Error::Kind::File,
                        QStringLiteral("Das Bild %1 ließ sich nicht schreiben.").arg(path));
    });
}

void WriteSheetPdf(const QString &path, const MatchdayReport &report)
{
    writeWhole(path, "PDF", [&](QSaveFile &file) {
        QPdfWriter writer(&file);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setCreator(QStringLiteral("Orbisk Statistik"));
        writer.setTitle(ReportTitle(report));
        // Declared after the writer, so that on an exception the painter is destroyed first, while
        // its device still exists.
        QPainter painter;
        if (!painter.begin(&writer))
            throw Error(Error::Kind::File,
                        QStringLiteral("Die PDF-Datei %1 lässt sich nicht beschreiben.").arg(path));
        // The whole sheet on the one page: as wide as the page, or smaller when it is tall.
        const double pageWidth = writer.width();
        const double pageHeight = writer.height();
        const double height = SheetHeight(report);
        // On a page of, say, 2480 × 3508 pixels, a sheet 1400 high is limited by the width:
        // min(2.296, 2.506) = 2.296. One 2000 high is limited by the height: min(2.296, 1.754) =
        // 1.754, which makes it about 1894 wide, with 293 pixels free on each side.
        const double scale = std::min(pageWidth / kSheetWidth, pageHeight / height);
        // Painted in page pixels before any scaling, so that the areas beside and below the sheet
        // get the paper colour too.
        painter.fillRect(QRectF(0, 0, pageWidth, pageHeight), kPaper);
        // The shift comes before the scaling because it is computed in page pixels.
        painter.translate((pageWidth - kSheetWidth * scale) / 2, 0);
        painter.scale(scale, scale);
        PaintSheet(painter, report);
        // Ending the painter completes the PDF, so its result is checked before writeWhole commits
        // the file.
        if (!painter.end())
            throw Error(Error::Kind::File,
                        QStringLiteral("Die PDF-Datei %1 ließ sich nicht abschließen.").arg(path));
    });
}

} // namespace orbisk::paint

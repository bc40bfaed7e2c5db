/*
 * Shows one rulebook paragraph at a time on a fixed-width sheet inside a scroll area. The
 * constructor makes the paragraph buttons, the heading and a fixed set of label and text pairs
 * once. A button click or a menu pick leads through showParagraph(int), which fetches the
 * paragraph, to the overload that refills, moves, shows or hides those same widgets. The positions
 * come with the paragraph's data, so no layout manages the widgets on the sheet.
 */
#include "pages/RulebookPage.h"

#include "widgets/Fonts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orbisk::app {

namespace {

// Where sub-paragraphs 1 … 6 stand before the first paragraph is shown.
constexpr int kStartTops[kRulebookMaxSubparagraphs] = {140, 216, 264, 312, 352, 392};
constexpr int kPageWidth = 1130;

} // namespace

RulebookPage::RulebookPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent)
    : ViewPage(descriptor, host, parent), m_content(new QWidget), m_heading(nullptr)
{
    auto *box = new QScrollArea(this);
    box->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of m_content, which was created without a parent. It does
    // not resize the sheet to fit, so the sheet's own size decides how far one can scroll.
    box->setWidget(m_content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);

    auto *title = new QLabel(QStringLiteral("MSTGB"), m_content);
    title->setFont(timesFont(64, true, true, true));
    title->move(48, 2);
    for (int n = 1; n <= 9; ++n) {
        auto *button = new QPushButton(QStringLiteral("§ %1").arg(n), m_content);
        button->setObjectName(QStringLiteral("btMSTGB%1").arg(n));
        button->setFont(timesFont(24, true, true));
        // The buttons stand 48 pixels apart and are 40 wide: § 1 starts at 376, § 2 at 424 and § 9
        // at 760.
        button->setGeometry(376 + 48 * (n - 1), 16, 40, 30);
        connect(button, &QPushButton::clicked, this, [this, n] { showParagraph(n); });
        m_buttons[static_cast<std::size_t>(n - 1)] = button;
    }
    m_heading = new QLabel(m_content);
    m_heading->setObjectName(QStringLiteral("lbparagraph"));
    m_heading->setFont(timesFont(32, true, true, true));
    m_heading->setGeometry(48, 90, 600, 40);
    for (int k = 0; k < kRulebookMaxSubparagraphs; ++k) {
        auto *label = new QLabel(QStringLiteral("(%1)").arg(k + 1), m_content);
        label->setObjectName(QStringLiteral("lbAbsatz%1").arg(k + 1));
        // 24 and 21 pixels in "Times New Roman"; the stand-in serif face runs wider and taller,
        // so a size smaller keeps the lines within the texts' heights.
        label->setFont(timesFont(22, true));
        label->setGeometry(kRulebookLabelLeft, kStartTops[k], 35, 30);
        auto *text = new QPlainTextEdit(m_content);
        text->setObjectName(QStringLiteral("lbAbsatz%1_Text").arg(k + 1));
        text->setReadOnly(true);
        text->setFrameShape(QFrame::NoFrame);
        text->setFont(timesFont(20));
        // The texts have no scroll bars of their own; a long paragraph is scrolled with the whole
        // sheet, so each box must be as high as its text.
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->document()->setDocumentMargin(1);
        // The memo's background is the window's face, as the page behind it.
        QPalette palette = text->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        text->setPalette(palette);
        text->setGeometry(k == 5 ? 108 : 100, kStartTops[k], kRulebookTextWidth, 28);
        m_labels[static_cast<std::size_t>(k)] = label;
        m_texts[static_cast<std::size_t>(k)] = text;
    }
    m_content->resize(kPageWidth, 700);
}

void RulebookPage::fill(const ViewContext &)
{
    // Only the state is set here; a paragraph appears when picked or a button calls showParagraph.
    setFilled();
}

void RulebookPage::picked(int argument)
{
    showParagraph(argument);
}

void RulebookPage::showParagraph(int n)
{
    showParagraph(RulebookParagraphFor(n));
}

void RulebookPage::showParagraph(const RulebookParagraph &paragraph)
{
    m_heading->setText(paragraph.heading);
    int bottom = 0;
    for (int k = 0; k < kRulebookMaxSubparagraphs; ++k) {
        QLabel *label = m_labels[static_cast<std::size_t>(k)];
        QPlainTextEdit *text = m_texts[static_cast<std::size_t>(k)];
        if (k >= static_cast<int>(paragraph.subparagraphs.size())) {
            // Sub-paragraphs 1 and 2 always stay visible.
            if (k >= 2) {
                label->hide();
                text->hide();
            }
            continue;
        }
        // The loop bound keeps k within the widget arrays, so sub-paragraphs beyond
        // kRulebookMaxSubparagraphs would not be shown.
        const RulebookSubparagraph &sub = paragraph.subparagraphs[static_cast<std::size_t>(k)];
        label->move(kRulebookLabelLeft, sub.top);
        text->setGeometry(sub.textLeft, sub.top, kRulebookTextWidth, sub.textHeight);
        text->setPlainText(sub.text);
        // A shorter paragraph shown earlier may have hidden this pair.
        label->show();
        text->show();
        bottom = sub.top + sub.textHeight;
    }
    // The sheet ends 40 pixels below the last text: one with top 392 and height 100 gives a height
    // of 532.
    m_content->resize(kPageWidth, bottom + 40);
}

QLabel *RulebookPage::subparagraphLabel(int k) const
{
    // k counts from 1. For k = 0 the cast wraps to a huge index, and at() throws std::out_of_range
    // instead of reading outside the array.
    return m_labels.at(static_cast<std::size_t>(k - 1));
}

QPlainTextEdit *RulebookPage::subparagraphText(int k) const
{
    return m_texts.at(static_cast<std::size_t>(k - 1));
}

QPushButton *RulebookPage::paragraphButton(int n) const
{
    return m_buttons.at(static_cast<std::size_t>(n - 1));
}

} // namespace orbisk::app

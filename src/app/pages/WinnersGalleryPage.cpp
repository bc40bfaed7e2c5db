/*
 * Lays out the winners by fixed pixel positions on one tall panel inside a scroll box. fill gets
 * the gallery from the league, and setGallery clears the panel, sizes it by the number of rows and
 * places the entries and lines. The vertical divider is made once and survives each rebuild;
 * resizeEvent only moves the scroll box.
 */
#include "pages/WinnersGalleryPage.h"

#include "widgets/Fonts.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

namespace orbisk::app {

namespace {

constexpr int kPanelWidth = 1025; // the separator lines' width
constexpr int kTextPixels = 40;   // "Tahoma" size 30

QWidget *blackPanel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *panel = new QWidget(parent);
    if (!name.isEmpty())
        panel->setObjectName(name);
    // A plain QWidget paints its palette's window colour only with this on; without it the lines
    // would be invisible.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    panel->setPalette(palette);
    panel->setGeometry(geometry);
    panel->show();
    return panel;
}

void textPanel(QWidget *parent, const QString &text, const QRect &geometry)
{
    auto *panel = new QLabel(text, parent);
    panel->setFont(tahomaFont(kTextPixels));
    panel->setAlignment(Qt::AlignCenter);
    panel->setGeometry(geometry);
    panel->show();
}

} // namespace

WinnersGalleryPage::WinnersGalleryPage(const ViewDescriptor &descriptor, PageHost &host,
                                       QWidget *parent)
    : ViewPage(descriptor, host, parent), m_box(new QScrollArea(this)), m_panel(new QWidget),
      m_divider(nullptr)
{
    m_box->setObjectName(QStringLiteral("TntScrollBox1"));
    m_box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_panel->setObjectName(QStringLiteral("Pn_Sieger"));
    m_panel->resize(kPanelWidth, 0);
    m_divider = blackPanel(m_panel, QStringLiteral("Pn_Sieger_Trenner"), QRect(502, 0, 3, 0));
    m_box->setWidget(m_panel);
}

void WinnersGalleryPage::fill(const ViewContext &context)
{
    setGallery(BuildWinnersGallery(context.reader(), context.leagueDir), context.leagueDir);
    setFilled();
}

void WinnersGalleryPage::setGallery(const WinnersGallery &gallery, const QString &leagueDir)
{
    // The list is a copy, so deleting children while going through it is fine. The divider is
    // spared because m_divider is used again just below.
    for (QWidget *child : m_panel->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != m_divider)
            delete child;
    }
    const int height = gallery.panelRows * kRowHeight;
    m_panel->resize(kPanelWidth, height);
    m_divider->setGeometry(502, 0, 3, height);
    const QDir league(leagueDir);
    // For row 1, column 1 the top is 611 and the shift 500, which puts the picture at (530, 641).
    // Within a row the picture ends at 430, followed by the winner at 435, the points at 490 and
    // the caption from 550 to 605.
    for (const GalleryEntry &e : gallery.entries) {
        const int top = e.row * kRowHeight;
        const int shift = e.column * 500; // the right column stands 500 pixels further
        textPanel(m_panel, e.caption, QRect(150 + shift, top + 550, 200, 55));
        textPanel(m_panel, e.winner, QRect(50 + shift, top + 435, 400, 55));
        textPanel(m_panel, e.points, QRect(50 + shift, top + 490, 400, 55));
        auto *picture = new PictureBox(m_panel);
        picture->setObjectName(QStringLiteral("Sieger%1").arg(e.year));
        picture->setGeometry(30 + shift, top + 30, 440, 400);
        picture->loadPicture(e.picture.isEmpty() ? QString() : league.filePath(e.picture));
        picture->show();
    }
    // The line takes the row's last pixel, 610, and the first two of the next row, whose picture
    // begins only 30 pixels down.
    for (int row : gallery.separatorRows)
        blackPanel(m_panel, QString(), QRect(0, row * kRowHeight + 610, kPanelWidth, 3));
}

void WinnersGalleryPage::resizeEvent(QResizeEvent *event)
{
    ViewPage::resizeEvent(event);
    // The scroll box keeps the gallery's width, centred on the page, and takes its height.
    const int width =
        std::min(this->width(), kPanelWidth + m_box->verticalScrollBar()->sizeHint().width() +
                                    2 * m_box->frameWidth());
    // Room for the vertical bar and the frame is added so that the bar does not force sideways
    // scrolling. With a bar of 16 and a frame of 1 the box is 1043 wide, leaving 100 on each side
    // of a 1243-pixel page; a narrower page gives it the full width.
    m_box->setGeometry((this->width() - width) / 2, 0, width, height());
}

} // namespace orbisk::app

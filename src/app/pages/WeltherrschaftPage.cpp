/*
 * Shows a scrolling column of season panels over a globe, with a picture on either side.
 * showWeltherrschaft makes the panels from the content and connects their mouse events: entered
 * puts the season's picture on its contender's side and hides the other, and left brings both
 * sides back. m_side carries the side from one to the other. Positions and the globe depend on the
 * page's size and are set in resizeEvent.
 */
#include "pages/WeltherrschaftPage.h"

#include "league/HonoursSettings.h"

#include "pages/GlobePicture.h"
#include "widgets/Fonts.h"
#include "widgets/MousePanel.h"
#include "widgets/PictureBox.h"

#include <QDir>
#include <QResizeEvent>
#include <QScrollArea>

namespace orbisk::app {

// Siblings stack in the order they are created: m_column comes after m_globe inside m_middle and
// so lies over it. m_panels has no parent until setWidget hands it to the scroll area, which then
// owns it.
WeltherrschaftPage::WeltherrschaftPage(const ViewDescriptor &descriptor, PageHost &host,
                                       QWidget *parent)
    : ViewPage(descriptor, host, parent), m_first(new PictureBox(this)),
      m_second(new PictureBox(this)), m_middle(new QWidget(this)),
      m_globe(new PictureBox(m_middle)), m_column(new QScrollArea(m_middle)), m_panels(new QWidget)
{
    m_first->setObjectName(QStringLiteral("Image_Jorvo"));
    m_second->setObjectName(QStringLiteral("Image_Brenn"));
    m_middle->setObjectName(QStringLiteral("TntPanel10"));
    m_globe->setObjectName(QStringLiteral("Image1"));
    // The season panels lie over the picture and scroll when there are more than fit.
    m_column->setFrameShape(QFrame::NoFrame);
    m_column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_column->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_column->viewport()->setAutoFillBackground(false);
    // The scroll area is not told to resize its widget, so m_panels keeps the size given here
    // until showWeltherrschaft sets its height.
    m_panels->resize(kMiddleWidth, 0);
    m_column->setWidget(m_panels);
    m_panels->setAutoFillBackground(false); // setWidget() turned it on
}

QString WeltherrschaftPage::path(const QString &picture) const
{
    return picture.isEmpty() ? QString() : QDir(m_leagueDir).filePath(picture);
}

void WeltherrschaftPage::fill(const ViewContext &context)
{
    showWeltherrschaft(BuildWeltherrschaftContent(context.reader(), context.leagueDir,
                                                  readHonoursSettings(context.leagueDir)),
                       context.leagueDir);
    setFilled();
}

void WeltherrschaftPage::showWeltherrschaft(const WeltherrschaftContent &content,
                                            const QString &leagueDir)
{
    m_content = content;
    m_leagueDir = leagueDir;
    qDeleteAll(m_panels->findChildren<MousePanel *>(Qt::FindDirectChildrenOnly));
    int bottom = 0;
    for (const WeltherrschaftPanel &entry : m_content.panels) {
        auto *panel = new MousePanel(m_panels);
        panel->setObjectName(entry.objectName);
        panel->setText(entry.caption);
        panel->setAlignment(Qt::AlignCenter);
        // "Tahoma" size 18 is 24 pixels; the wider stand-in faces get 20 to fit the panel.
        panel->setFont(tahomaFont(20));
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, QColor(192, 192, 192)); // clSilver
        palette.setColor(QPalette::WindowText, Qt::black);
        panel->setPalette(palette);
        panel->setGeometry(kWeltherrschaftPanelLeft, entry.top, kWeltherrschaftPanelWidth,
                           kWeltherrschaftPanelHeight);
        const int year = entry.year;
        // The handler keeps the year, not a reference to the loop's entry, and looks the panel up
        // in m_content when the pointer enters.
        connect(panel, &MousePanel::mouseEnter, this, [this, year] {
            for (const WeltherrschaftPanel &p : m_content.panels) {
                if (p.year == year)
                    entered(p);
            }
        });
        connect(panel, &MousePanel::mouseLeave, this, [this] { left(); });
        panel->show();
        // After the loop this is the lower edge of the last entry, not the largest one, so the
        // scroll height relies on entries running from top to bottom. Without entries it stays 0
        // and the column is 50 pixels high.
        bottom = entry.top + kWeltherrschaftPanelHeight;
    }
    m_panels->resize(kMiddleWidth, bottom + 50);
    m_first->loadPicture(QString());
    m_second->loadPicture(path(m_content.secondRestPicture));
}

void WeltherrschaftPage::entered(const WeltherrschaftPanel &panel)
{
    if (panel.side == WeltherrschaftSide::First) {
        m_second->hide();
        m_first->loadPicture(path(panel.picture));
    } else if (panel.side == WeltherrschaftSide::Second) {
        m_first->hide();
        m_second->loadPicture(path(panel.picture));
    } else {
        // A panel of neither contender changes no picture, and m_side keeps the contender pointed
        // at before.
        return;
    }
    m_side = panel.side;
}

void WeltherrschaftPage::left()
{
    // Only the side that showed a season's picture needs its resting picture again; the other was
    // merely hidden. While m_side is still None the second side is loaded, with the resting
    // picture it already has.
    if (m_side == WeltherrschaftSide::First)
        m_first->loadPicture(path(m_content.firstRestPicture));
    else
        m_second->loadPicture(path(m_content.secondRestPicture));
    m_first->show();
    m_second->show();
}

MousePanel *WeltherrschaftPage::seasonPanel(int year) const
{
    return m_panels->findChild<MousePanel *>(QStringLiteral("WH%1").arg(year));
}

void WeltherrschaftPage::resizeEvent(QResizeEvent *event)
{
    ViewPage::resizeEvent(event);
    // At a page width of 1000 each side gets (1000 - 334) / 2 = 333 pixels and the second picture
    // starts at 667. The globe is drawn anew for each size, after m_globe has its geometry.
    const int side = (width() - kMiddleWidth) / 2;
    m_first->setGeometry(0, 0, side, height());
    m_second->setGeometry(width() - side, 0, side, height());
    m_middle->setGeometry(side + 1, 0, kMiddleWidth, height());
    m_globe->setGeometry(0, 0, kMiddleWidth, height());
    m_globe->setPicture(globePicture(m_globe->size()));
    m_column->setGeometry(0, 0, kMiddleWidth, height());
}

} // namespace orbisk::app

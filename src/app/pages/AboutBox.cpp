/*
 * Builds a fixed-size dialog from absolute coordinates, fills it from an AboutInfo and makes one
 * label act as a link. The constructor ties the label's pointer signals to its font and its click
 * callback to openLink(), which passes the label's current text to m_open. That function is read
 * at the click, so an opener set after construction takes effect.
 */
#include "pages/AboutBox.h"

#include "pages/StartPicture.h"
#include "widgets/Fonts.h"
#include "widgets/MousePanel.h"
#include "widgets/PictureBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace orbisk::app {

namespace {

// The parent owns the label, and the object name is what AboutBox::label() finds it by. Vertical
// centring is added here, so callers pass the horizontal alignment alone.
QLabel *text(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
             Qt::Alignment align = Qt::AlignLeft)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// The link label: it reports a left click as well as the pointer.
class LinkLabel : public MousePanel {
public:
    using MousePanel::MousePanel;
    // May stay empty; a release then gets the base class's handling and nothing more.
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        MousePanel::mouseReleaseEvent(event);
        // The label that took the press also gets the release, even when the pointer has left it.
        // The position test drops such a drag, so moving off the link before letting go cancels
        // the click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            clicked)
            clicked();
    }
};

} // namespace

AboutBox::AboutBox(const AboutInfo &info, QWidget *parent)
    : QDialog(parent), m_link(nullptr), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_open([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("TfrmAboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    setFont(tahomaFont(11));
    setFixedSize(350, 250);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(14, 8, 321, 193);

    auto *icon = new PictureBox(panel);
    icon->setObjectName(QStringLiteral("ProgramIcon"));
    icon->setGrowToFit(true);
    icon->setPicture(startPicture());
    icon->setGeometry(10, 2, 103, 95);

    QLabel *product =
        text(panel, "ProductName", info.productName, QRect(120, 24, 192, 16), Qt::AlignHCenter);
    product->setFont(tahomaFont(13, true));
    text(panel, "Version", info.versionText(), QRect(120, 48, 192, 13), Qt::AlignHCenter);
    text(panel, "Copyright", info.copyrightText(), QRect(8, 90, 305, 13), Qt::AlignHCenter);
    text(panel, "Label2", QStringLiteral("Internet: "), QRect(19, 112, 60, 13));
    auto *link = new LinkLabel(panel);
    link->setObjectName(QStringLiteral("Label1"));
    link->setText(info.webAddress);
    link->setCursor(Qt::PointingHandCursor);
    // Starting from the dialog's font keeps its face and size; the link differs by the underline.
    QFont linkFont = font();
    linkFont.setUnderline(true);
    link->setFont(linkFont);
    QPalette palette = link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(palette);
    link->setGeometry(79, 112, 230, 13);
    // Changing a copy of the current font keeps the underline while the weight switches.
    connect(link, &MousePanel::mouseEnter, link, [link] {
        QFont f = link->font();
        f.setBold(true);
        link->setFont(f);
    });
    connect(link, &MousePanel::mouseLeave, link, [link] {
        QFont f = link->font();
        f.setBold(false);
        link->setFont(f);
    });
    // The label is a descendant of the dialog and is destroyed with it, so the captured pointer
    // does not outlive its target.
    link->clicked = [this] { openLink(); };
    m_link = link;
    text(panel, "TntLabel1", QStringLiteral("Tel.:"), QRect(18, 131, 60, 13));
    text(panel, "TntLabel2", QStringLiteral("---"), QRect(80, 131, 60, 13));

    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_ok->setGeometry(137, 215, 75, 25);
    m_ok->setDefault(true);
    m_ok->setFocus();
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::openLink()
{
    if (m_link->text().isEmpty())
        return;
    // Override cursors form an application-wide stack, so this push needs exactly one matching
    // restore on every way out.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor comes back also when the browser cannot be started.
    struct RestoreCursor {
        ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restore;
    // fromUserInput also accepts an address without a scheme: a bare host name gets http in front.
    m_open(QUrl::fromUserInput(m_link->text()));
}

// The search goes through nested children, which is needed because the labels belong to the panel
// and not to the dialog itself. An unknown name gives null.
QLabel *AboutBox::label(const QString &objectName) const
{
    return findChild<QLabel *>(objectName);
}

} // namespace orbisk::app

#include "pages/StartPage.h"

#include "pages/StartPicture.h"
#include "widgets/Fonts.h"

#include <QLabel>
#include <QPainter>

namespace orbisk::app {

StartPage::StartPage(QWidget *parent)
    : QWidget(parent), m_beta(new QLabel(QStringLiteral("BETA - Version"), this))
{
    setObjectName(QStringLiteral("tsStart"));
    m_beta->setObjectName(QStringLiteral("Label3"));
    m_beta->setFont(tahomaFont(96, true));
    m_beta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_beta->setAttribute(Qt::WA_TranslucentBackground);
    m_beta->hide();
}

void StartPage::paintEvent(QPaintEvent *)
{
    // Drawn at the first paint, after the window is on screen.
    if (m_picture.isNull())
        m_picture = startPicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawImage(target, m_picture);
}

void StartPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A 1134-pixel box from top 495, centred on the page.
    m_beta->setGeometry((width() - 1134) / 2, 495, 1134, m_beta->sizeHint().height());
}

} // namespace orbisk::app

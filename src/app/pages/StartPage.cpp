#include "pages/StartPage.h"

#include "pages/StartPicture.h"
#include "widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace orbisk::app {

StartPage::StartPage(std::future<QImage> picture, QWidget *parent)
    : QWidget(parent), m_pending(std::move(picture)),
      m_beta(new QLabel(QStringLiteral("BETA - Version"), this))
{
    setObjectName(QStringLiteral("tsStart"));
    m_beta->setObjectName(QStringLiteral("Label3"));
    m_beta->setFont(tahomaFont(96, true));
    m_beta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_beta->setAttribute(Qt::WA_TranslucentBackground);
    m_beta->hide();

    m_leagueActions = new QWidget(this);
    m_leagueActions->setObjectName(QStringLiteral("Pn_Liga"));
    auto *layout = new QHBoxLayout(m_leagueActions);
    auto *open = new QPushButton(QStringLiteral("Liga öffnen…"), m_leagueActions);
    open->setObjectName(QStringLiteral("bt_LigaOeffnen"));
    auto *demo = new QPushButton(QStringLiteral("Demo-Liga anlegen"), m_leagueActions);
    demo->setObjectName(QStringLiteral("bt_DemoLiga"));
    for (QPushButton *button : {open, demo}) {
        button->setFont(sansFont(16, true));
        button->setMinimumSize(220, 44);
        layout->addWidget(button);
    }
    connect(open, &QPushButton::clicked, this, &StartPage::openLeagueRequested);
    connect(demo, &QPushButton::clicked, this, &StartPage::demoLeagueRequested);
    m_leagueActions->hide();
}

void StartPage::setLeagueActionsShown(bool shown)
{
    m_leagueActions->setVisible(shown);
    if (shown)
        placeLeagueActions();
}

void StartPage::setBetaShown(bool shown)
{
    m_beta->setVisible(shown);
    if (shown)
        placeBeta();
}

void StartPage::placeBeta()
{
    // A 1134-pixel box from top 495, centred on the page.
    m_beta->setGeometry((width() - 1134) / 2, 495, 1134, m_beta->sizeHint().height());
}

void StartPage::placeLeagueActions()
{
    // Centred in the lower part of the page, over the picture.
    const QSize size = m_leagueActions->sizeHint();
    m_leagueActions->setGeometry((width() - size.width()) / 2, height() * 3 / 4 - size.height() / 2,
                                 size.width(), size.height());
}

void StartPage::paintEvent(QPaintEvent *)
{
    // Drawn on a worker thread while the window was built, or else here at the first paint.
    if (m_picture.isNull())
        m_picture = m_pending.valid() ? m_pending.get() : startPicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize size = m_picture.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawImage(target, m_picture);
}

void StartPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hidden children are placed when they are shown.
    if (m_beta->isVisibleTo(this))
        placeBeta();
    if (m_leagueActions->isVisibleTo(this))
        placeLeagueActions();
}

} // namespace orbisk::app

/*
 * Paints the start picture scaled to the page and lays three optional overlays on it: the beta
 * caption, the league buttons and a note for a league without seasons. The overlays are in no
 * layout; each is hidden at first, placed by its own method when shown, and placed again on a
 * resize while it is shown. The button clicks are passed on as signals for the owner to act on.
 */
#include "pages/StartPage.h"

#include "pages/StartPicture.h"
#include "widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace orbisk::app {

// The future is moved in and may be empty; paintEvent then draws the picture itself.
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

    m_noSeason = new QLabel(this);
    m_noSeason->setObjectName(QStringLiteral("lb_KeineSaison"));
    m_noSeason->setText(QStringLiteral(
        "<p style=\"font-size:22px\"><b>Noch keine Saison — Import oder Demo-Liga</b></p>"
        "<p>Diese Liga hat noch keine Saison. Eine Saison kommt mit „Import“ herein: das Programm "
        "mit <tt>-import</tt> starten, das Jahr der Saison neben „Import“ eintragen und den Knopf "
        "drücken; die Arbeitsmappe <tt>kicker&lt;Jahr&gt;.xls</tt> liegt im Import-Ordner der "
        "Liga. Danach rechnet „Extras“ → „Berechnung“ die Statistik aus.</p>"
        "<p>Zum Ausprobieren legt „Demo-Liga anlegen“ in einem leeren Ordner eine Liga mit "
        "erfundenen Saisons an.</p>"));
    m_noSeason->setWordWrap(true);
    m_noSeason->setTextFormat(Qt::RichText);
    m_noSeason->setFont(sansFont(16));
    m_noSeason->setMargin(16);
    m_noSeason->setAutoFillBackground(true);
    QPalette paper = m_noSeason->palette();
    // An alpha of 235 out of 255 makes the paper about 92 percent opaque, so the picture shows
    // through faintly behind the text.
    paper.setColor(QPalette::Window, QColor(255, 255, 255, 235));
    paper.setColor(QPalette::WindowText, Qt::black);
    m_noSeason->setPalette(paper);
    m_noSeason->hide();
}

void StartPage::setNoSeasonShown(bool shown)
{
    m_noSeason->setVisible(shown);
    if (shown)
        placeNoSeason();
}

bool StartPage::noSeasonShown() const
{
    // isVisibleTo asks whether the note would be visible if the page were; isVisible would be
    // false as long as the page itself is hidden.
    return m_noSeason->isVisibleTo(this);
}

void StartPage::placeNoSeason()
{
    // Above the league actions, as wide as suits reading.
    const int width = std::min(760, this->width() - 40);
    const int height = m_noSeason->heightForWidth(width);
    // This repeats the vertical sum of placeLeagueActions from the size hint, so it holds even
    // when the buttons are not placed yet; both must change together.
    const int actionsTop = this->height() * 3 / 4 - m_leagueActions->sizeHint().height() / 2;
    // On a page 900 high with buttons 50 high, actionsTop is 650, and a note of height 300 starts
    // at 330, leaving a gap of 20. A tall note stops 10 pixels from the top and may then reach
    // over the buttons.
    m_noSeason->setGeometry((this->width() - width) / 2, std::max(10, actionsTop - height - 20),
                            width, height);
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

// On a page narrower than the box the left edge turns negative and both sides overhang equally: a
// width of 1000 gives -67.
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

// get() waits for the worker if it is still drawing, and it empties the future, so the picture is
// kept in m_picture for later paints.
void StartPage::paintEvent(QPaintEvent *)
{
    // Drawn on a worker thread while the window was built, or else here at the first paint.
    if (m_picture.isNull())
        m_picture = m_pending.valid() ? m_pending.get() : startPicture();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The whole picture stays visible, with bars where the shapes differ: 1600 x 900 on a page of
    // 1200 x 900 becomes 1200 x 675, starting 112 pixels down.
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
    if (m_noSeason->isVisibleTo(this))
        placeNoSeason();
}

} // namespace orbisk::app

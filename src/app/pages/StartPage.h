#pragma once

#include <QWidget>

#include <QImage>

#include <future>

class QLabel;
class QPushButton;

namespace orbisk::app {

// tsStart: the league's picture, centred and scaled in proportion, and the hidden label
// "BETA - Version".
class StartPage : public QWidget {
    Q_OBJECT
public:
    // `picture`: the start picture being drawn elsewhere; without one it is drawn at the first
    // paint.
    explicit StartPage(std::future<QImage> picture = {}, QWidget *parent = nullptr);
    // The label "BETA - Version", hidden at start. Hidden children are placed when shown: the
    // label's 96-pixel font is then loaded only if it is ever shown.
    void setBetaShown(bool shown);
    // Without a league the page offers to open one or to make a demo league.
    void setLeagueActionsShown(bool shown);
    // A league without a season yet: the page says how one comes in (import, or a demo league to
    // look around in), above the league actions.
    void setNoSeasonShown(bool shown);
    bool noSeasonShown() const;

signals:
    void openLeagueRequested();
    void demoLeagueRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBeta();
    void placeLeagueActions();
    void placeNoSeason();

    std::future<QImage> m_pending;
    QImage m_picture;
    QLabel *m_beta;
    QWidget *m_leagueActions;
    QLabel *m_noSeason;
};

} // namespace orbisk::app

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
    explicit StartPage(std::shared_future<QImage> picture = {}, QWidget *parent = nullptr);
    QLabel *betaLabel() const { return m_beta; }
    // Without a league the page offers to open one or to make a demo league.
    void setLeagueActionsShown(bool shown);

signals:
    void openLeagueRequested();
    void demoLeagueRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeBeta();
    void placeLeagueActions();

    std::shared_future<QImage> m_pending;
    QImage m_picture;
    QLabel *m_beta;
    QWidget *m_leagueActions;
};

} // namespace orbisk::app

#pragma once

#include <QWidget>

#include <QImage>

class QLabel;

namespace orbisk::app {

// tsStart: the league's picture, centred and scaled in proportion, and the hidden label
// "BETA - Version".
class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget *parent = nullptr);
    QLabel *betaLabel() const { return m_beta; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_picture;
    QLabel *m_beta;
};

} // namespace orbisk::app

#pragma once

#include "extras/WeltherrschaftContent.h"
#include "pages/ViewPage.h"

#include <QString>

class QScrollArea;

namespace orbisk::app {

class MousePanel;
class PictureBox;

// tsWeltherrschaft: a column of season panels naming each season's holder of the title,
// between the pictures of the two contenders. Pointing at a contender's panel shows that
// season's picture on his side and hides the other side; leaving it shows the resting
// pictures on both sides again.
class WeltherrschaftPage : public ViewPage {
    Q_OBJECT
public:
    static constexpr int kMiddleWidth = 334;

    WeltherrschaftPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    // Builds the season panels (replacing those built before); pictures are loaded from below
    // `leagueDir`. The right side starts with the resting picture of the second contender.
    // Builds the page from the league: its holders, pictures and the contenders' settings.
    void fill(const ViewContext &context) override;
    void showWeltherrschaft(const WeltherrschaftContent &content, const QString &leagueDir);

    // WeltherrschaftSide: None at start, then the side of the contender last pointed at.
    WeltherrschaftSide side() const { return m_side; }
    MousePanel *seasonPanel(int year) const;
    PictureBox *firstImage() const { return m_first; }   // Image_Jorvo
    PictureBox *secondImage() const { return m_second; } // Image_Brenn
    QWidget *middlePanel() const { return m_middle; }    // TntPanel10

protected:
    // tsWeltherrschaftResize: both side pictures take half of what the middle leaves.
    void resizeEvent(QResizeEvent *event) override;

private:
    void entered(const WeltherrschaftPanel &panel);
    void left();
    QString path(const QString &picture) const;

    WeltherrschaftContent m_content;
    QString m_leagueDir;
    WeltherrschaftSide m_side = WeltherrschaftSide::None;
    PictureBox *m_first;
    PictureBox *m_second;
    QWidget *m_middle;
    PictureBox *m_globe;
    QScrollArea *m_column;
    QWidget *m_panels;
};

} // namespace orbisk::app

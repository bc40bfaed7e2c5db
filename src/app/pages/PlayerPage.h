#pragma once

#include "grid/Grid.h"
#include "pages/ViewPage.h"

#include <QRect>
#include <QSize>

#include <array>
#include <vector>

class QLabel;
class QScrollArea;

namespace orbisk::app {

class PictureBox;

// Where the player page places its boxes on a page of `page` size with `seasons` season rows.
// The career counters follow the last season; where the page is too low for both, they stand
// beside the seasons and the photo gives up the width (a page too narrow for that scrolls the
// seasons instead). The rows close up (down to 20 pixels apart) before the seasons scroll, so 25
// seasons show whole at 1366 × 768.
struct PlayerPageLayout {
    bool sideBySide = false;
    int rowPitch = 30;  // from one season row's top to the next
    int photoWidth = 0; // the photo's width; the right part starts one pixel after it
    int rightWidth = 0; // Pn_Spieler_rechts
    QRect seasonBox;    // in Pn_Spieler_rechts
    int seasonPanelHeight = 0;
    QRect counterBox; // in Pn_Spieler_rechts
};
PlayerPageLayout LayOutPlayerPage(QSize page, int seasons, int widePhotoWidth);

// tsSpieler: one player's photo, all-time place with its trend arrow, total, a line per season
// and the career counters. Its content is the core's player page view (BuildPlayerPageView).
class PlayerPage : public ViewPage {
    Q_OBJECT
public:
    PlayerPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    // The first-show set-up: a row of six labels per season in Pn_Spieler_saisons, the first
    // named "lbsaison<year>", the last "lbsaisongpunkte<year>".
    void createSeasonRows(const std::vector<int> &years);
    // Makes the season rows at the first fill, then shows the player page view.
    void fill(const ViewContext &context) override;

    // The label of that object name ("lbPlatz", "lbTagessiegeVon", …), or null.
    QLabel *label(const QString &objectName) const;
    // The six labels of season row k.
    const std::array<QLabel *, 6> &seasonRow(int k) const;
    int seasonRowCount() const { return static_cast<int>(m_rows.size()); }
    PictureBox *photo() const { return m_photo; }
    PictureBox *arrow() const { return m_arrow; }
    QWidget *seasonPanel() const { return m_seasons; }
    QScrollArea *seasonScrollBox() const { return m_seasonBox; }
    QScrollArea *counterBox() const { return m_counterBox; }
    const PlayerPageLayout &layout() const { return m_layout; }

protected:
    // Shows the player page view; its pictures are loaded from below the league folder. A
    // missing picture leaves its place empty. Lines beyond the rows made get rows of their own.
    void showContent() override;
    // tsSpielerResize: wider than 909 pixels, the photo takes all but 709 of them and the
    // rest starts one pixel to its right; narrower, the widths stay.
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *makeLabel(QWidget *parent, const QString &name, int x, int y, int width,
                      bool maroon = false, Qt::Alignment align = Qt::AlignLeft);
    void addSeasonRow(const QString &year);
    void place();

    QLabel *m_name;
    PictureBox *m_photo;
    PictureBox *m_arrow;
    QWidget *m_right;
    QScrollArea *m_seasonBox;
    QWidget *m_seasons;
    QScrollArea *m_counterBox;
    std::vector<std::array<QLabel *, 6>> m_rows;
    // Below the counters: the lifetime figures of Grid_Spieler_Historie, a line per row.
    QWidget *m_counters = nullptr;
    int m_countersHeight = 0;
    std::vector<std::array<QLabel *, 3>> m_history;
    void showHistory(const View &view);
    int m_photoWidth = 393;
    PlayerPageLayout m_layout;
};

} // namespace orbisk::app

#pragma once

#include "extras/WinnersGallery.h"
#include "pages/ViewPage.h"

class QScrollArea;

namespace orbisk::app {

// tsSieger, "Ahnengallerie": every completed season's winner with picture, name, points and
// season, two seasons a row, in a scroll box. Built once from the core's gallery.
class WinnersGalleryPage : public ViewPage {
    Q_OBJECT
public:
    // The height of a row: the scroll box's height in the page's layout.
    static constexpr int kRowHeight = 611;

    WinnersGalleryPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    // Builds the gallery from the league's winners.
    void fill(const ViewContext &context) override;
    // Builds the gallery (replacing one built before); pictures are loaded from below
    // `leagueDir`, a missing one stays empty.
    void setGallery(const WinnersGallery &gallery, const QString &leagueDir);

    QWidget *galleryPanel() const { return m_panel; }
    QScrollArea *scrollBox() const { return m_box; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QScrollArea *m_box;
    QWidget *m_panel;
    QWidget *m_divider;
};

} // namespace orbisk::app

#pragma once

#include "extras/TrophyContent.h"
#include "pages/ViewPage.h"
#include "widgets/PictureBox.h"

namespace orbisk::app {

// tsPokal: the league's trophy. Pointing at a thumbnail shows it large (and it stays large);
// pointing at a maker's name shows the maker's picture until the pointer leaves the name.
class TrophyPage : public ViewPage {
    Q_OBJECT
public:
    TrophyPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    // Sets the page up (replacing what was set up before); pictures are loaded from below
    // `leagueDir`. A missing picture leaves its place empty.
    // Builds the page from the league folder: its pictures and the trophy's people.
    void fill(const ViewContext &context) override;
    // "Pokal" always opens on the first trophy.
    void picked(int argument) override;
    void showTrophies(const TrophyContent &content, const QString &leagueDir);

    // ShownTrophy: the trophy picture last shown large.
    const QString &shownTrophy() const { return m_shown; }
    // The "Pokal" menu pick: the first trophy becomes the one to return to; the large picture
    // is not reloaded.
    void resetShownTrophy();

    PictureBox *largePicture() const { return m_large; } // ImagePokal
    MouseImage *thumbnail(const QString &objectName) const;
    // The name label of the maker in role `index` (kTrophyRoles order).
    MousePanel *nameLabel(int index) const;

signals:
    // "»": the winners gallery.
    void galleryRequested();

private:
    void showTrophy(const QString &objectName);
    void showPicture(const QString &picture);

    TrophyContent m_content;
    QString m_leagueDir;
    QString m_shown = QStringLiteral("Pokal1");
    PictureBox *m_large;
    QWidget *m_strip;
    QWidget *m_technical;
    QWidget *m_people;
};

} // namespace orbisk::app

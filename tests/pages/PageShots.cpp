// Not a test: pictures of the player page and the honours pages on a league, for looking at
// by eye.   orbisk_page_screenshots LEAGUEDIR OUTDIR
#include "PagesFixture.h"
#include "extras/AboutInfo.h"
#include "extras/Rulebook.h"
#include "league/HonoursSettings.h"
#include "pages/AboutBox.h"
#include "pages/PlayerPage.h"
#include "pages/RulebookPage.h"
#include "pages/TrophyPage.h"
#include "pages/WeltherrschaftPage.h"
#include "pages/WinnersGalleryPage.h"
#include "player/PlayerLookup.h"
#include "player/PlayerPageView.h"
#include "store/Datenmodul.h"
#include "widgets/MousePanel.h"

#include <QTextStream>

using namespace orbisk;
using namespace orbisk::app;

namespace {

// Writes one picture of the widget and prints its path, so a caller can collect the files from the
// output.
void save(QWidget &widget, const QString &folder, const QString &name)
{
    // Handling one event can post further ones, such as a repaint after a layout, so several
    // rounds run before the picture is taken.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    widget.grab().save(path);
    QTextStream(stdout) << path << '\n';
}

// One fixed size for the pages, so that pictures of different runs can be laid side by side.
template <typename Page> void showPage(Page &page)
{
    page.resize(1400, 860);
    page.show();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Asked from the application, which has already taken out Qt's own options such as -platform.
    // Three entries remain: the program name and the two folders.
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "Aufruf: orbisk_page_screenshots LIGA AUSGABE\n";
        return 2;
    }
    const QString league = args[1];
    const QString out = args[2];
    // Creates missing parent folders too and succeeds when the folder is already there.
    QDir().mkpath(out);
    auto store = TDatenmodul1::open(QDir(league).filePath(QStringLiteral("database/orbisk.db")));
    const HonoursSettings settings = readHonoursSettings(league);

    PlayerPage player;
    showPage(player);
    // The season rows are created before the content is set, one step for the layout and one for
    // the values.
    player.createSeasonRows(store->SeasonYears());
    const int nr = FindPlayerByName(store->PlayerDisplayNames(), QStringLiteral("Jorvo Morek"));
    // A league without this player falls back to player number 1.
    player.setContent(BuildPlayerPageView(*store, nr > 0 ? nr : 1, league, {171, -25}), league);
    save(player, out, QStringLiteral("spieler"));

    WinnersGalleryPage gallery;
    showPage(gallery);
    gallery.setGallery(BuildWinnersGallery(*store, league), league);
    save(gallery, out, QStringLiteral("sieger"));

    WeltherrschaftPage weltherrschaft;
    showPage(weltherrschaft);
    const WeltherrschaftContent holders = BuildWeltherrschaftContent(*store, league, settings);
    weltherrschaft.setContent(holders, league);
    save(weltherrschaft, out, QStringLiteral("weltherrschaft"));
    // front() needs at least one panel. A league without a holder gets just the first picture of
    // this page.
    if (!holders.panels.empty()) {
        // Three states are kept: at rest, pointed at, and left again, where the resting pictures
        // may differ from the start.
        test::pointerEnters(weltherrschaft.seasonPanel(holders.panels.front().year));
        save(weltherrschaft, out, QStringLiteral("weltherrschaft-zeiger"));
        test::pointerLeaves(weltherrschaft.seasonPanel(holders.panels.front().year));
        save(weltherrschaft, out, QStringLiteral("weltherrschaft-verlassen"));
    }

    TrophyPage trophy;
    showPage(trophy);
    trophy.setContent(BuildTrophyContent(league, settings), league);
    save(trophy, out, QStringLiteral("pokal"));
    // The pointer is not taken off again, because this is the last picture of the page.
    test::pointerEnters(trophy.nameLabel(0));
    save(trophy, out, QStringLiteral("pokal-name"));

    RulebookPage rulebook;
    showPage(rulebook);
    // One file per paragraph, mstgb-1 to mstgb-9, all from the same page object.
    for (int n = 1; n <= 9; ++n) {
        rulebook.showParagraph(n);
        save(rulebook, out, QStringLiteral("mstgb-%1").arg(n));
    }

    AboutBox about(ReadAboutInfo(league));
    about.show();
    save(about, out, QStringLiteral("info"));
    // The second picture shows the link in its hover state.
    test::pointerEnters(about.webLink());
    save(about, out, QStringLiteral("info-zeiger"));
    return 0;
}

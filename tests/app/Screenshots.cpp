// Not a test: shows the window on the given league and saves a picture of the start page and of
// every season view, in grid and chart form, for looking at by eye.
//   orbisk_screenshots --league DIR [-import] OUTDIR
// or, for the import preview of a season's workbook (answered with "Abbrechen"):
//   orbisk_screenshots --league DIR -import --import-preview YEAR OUTDIR
// or, for the window's own message box after the import of a season's workbook, also with its
// details shown:
//   orbisk_screenshots --league DIR -import --import-message YEAR OUTDIR
// or, to take a picture of the screen as it is (another program's window):
//   orbisk_screenshots --grab-screen FILE
#include "MainWindow.h"
#include "menus/PlayerMenu.h"
#include "pages/DayWinnersPage.h"
#include "pages/SeasonRecordsPage.h"
#include "pages/SeasonViewPage.h"
#include "widgets/GridWidget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextStream>
#include <QTimer>

using namespace orbisk;
using namespace orbisk::app;

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void save(QWidget &window, const QString &folder, const QString &name)
{
    settle();
    // The whole screen where there is one (menus included), else the window alone.
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        picture = window.screen()->grabWindow(0);
    else
        picture = window.grab();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    picture.save(path);
    QTextStream(stdout) << path << '\n';
}

void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

// A real click on a cell of one of a page's four grids.
void clickCell(FourGridPage *page, int index, int column, int row)
{
    const auto [widget, position] = page->gridWidget(index)->cellPosition(column, row);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    settle();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--grab-screen"))
        return QGuiApplication::primaryScreen()->grabWindow(0).save(args[2]) ? 0 : 1;
    const auto takeYear = [&args](const QString &option) {
        QString year;
        if (const qsizetype at = args.indexOf(option); at > 0 && at + 1 < args.size()) {
            year = args.at(at + 1);
            args.remove(at, 2);
        }
        return year;
    };
    const QString previewYear = takeYear(QStringLiteral("--import-preview"));
    const QString messageYear = takeYear(QStringLiteral("--import-message"));
    const QString out = args.size() > 1 ? args.takeLast() : QStringLiteral(".");
    QDir().mkpath(out);

    MainWindow window(StartOptions::fromArguments(args));
    if (messageYear.isEmpty()) {
        window.setMessageHandler([](MainWindow::MessageKind, const QString &text) {
            QTextStream(stderr) << "Meldung: " << text << '\n';
        });
    }
    window.show();
    window.firstShowSetup();
    save(window, out, QStringLiteral("00-start"));

    if (!previewYear.isEmpty()) {
        window.setDialogRunner([&](QDialog &dialog) {
            dialog.show();
            save(dialog, out, QStringLiteral("import-preview"));
            return static_cast<int>(QDialog::Rejected);
        });
        window.findChild<QLineEdit *>(QStringLiteral("edSaisonImport"))->setText(previewYear);
        click(window.findChild<QPushButton *>(QStringLiteral("bt_Import")));
        return 0;
    }

    if (!messageYear.isEmpty()) {
        // The message box runs its own loop: it is pictured from there, then with its details.
        QTimer::singleShot(500, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            save(*box, out, QStringLiteral("import-message"));
            for (QAbstractButton *button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::ActionRole)
                    button->click();
            }
            save(*box, out, QStringLiteral("import-message-details"));
            box->accept();
        });
        window.setDialogRunner([](QDialog &) { return static_cast<int>(QDialog::Rejected); });
        window.findChild<QLineEdit *>(QStringLiteral("edSaisonImport"))->setText(messageYear);
        click(window.findChild<QPushButton *>(QStringLiteral("bt_Import")));
        return 0;
    }

    auto *grafik = window.findChild<QPushButton *>(QStringLiteral("Bt_Grafik"));
    auto *abstand = window.findChild<QPushButton *>(QStringLiteral("bt_Abstand"));
    int n = 1;
    // Every view reached from a menu, in menu order.
    for (const ViewDescriptor &view : ViewRegistry()) {
        const std::vector<QAction *> &entries = window.menus().entriesOf(view.slug);
        if (entries.empty())
            continue;
        entries.front()->trigger();
        save(window, out, QStringLiteral("%1-%2").arg(n++, 2, 10, QLatin1Char('0')).arg(view.page));
    }

    // A player's page, from the Spieler menu.
    if (!window.playerMenu()->entries().isEmpty()) {
        window.playerMenu()->entries().front()->trigger();
        save(window, out, QStringLiteral("%1-tsSpieler").arg(n++, 2, 10, QLatin1Char('0')));
    }

    // A player picked in the day winners view, a count grid sorted by its counts, and the same
    // player in the records view.
    window.findChild<QAction *>(QStringLiteral("Menu_Tagessieger"))->trigger();
    DayWinnersPage *days = window.dayWinnersPage();
    clickCell(days, DayWinnersPage::Tagessieger, 1, 0);
    clickCell(days, DayWinnersPage::TagessiegerAnzahl, 1, 0);
    save(window, out,
         QStringLiteral("%1-tsTages_SL-selected-sorted").arg(n++, 2, 10, QLatin1Char('0')));
    window.findChild<QAction *>(QStringLiteral("Menu_Zahlenwerte"))->trigger();
    save(window, out,
         QStringLiteral("%1-tsZahlenwerte-selected").arg(n++, 2, 10, QLatin1Char('0')));

    // A selected player, then the grid sorted by match day 5.
    window.findChild<QAction *>(QStringLiteral("Menu_Punkte"))->trigger();
    SeasonViewPage *punkte = window.seasonPage(SeasonView::Punkte);
    punkte->gridClick(0, 3, true, true);
    punkte->gridClick(5, 0, true, true);
    save(window, out,
         QStringLiteral("%1-punkte-selected-sorted").arg(n++, 2, 10, QLatin1Char('0')));

    click(grafik);
    for (const ViewDescriptor &view : ViewRegistry()) {
        const std::vector<QAction *> &entries = window.menus().entriesOf(view.slug);
        if (!view.hasButton(GrafikButton) || entries.empty())
            continue;
        entries.front()->trigger();
        save(window, out,
             QStringLiteral("%1-%2-chart").arg(n++, 2, 10, QLatin1Char('0')).arg(view.page));
    }
    window.findChild<QAction *>(QStringLiteral("Menu_Abstand"))->trigger();
    click(abstand);
    save(window, out,
         QStringLiteral("%1-tsAbstand-chart-deficit").arg(n++, 2, 10, QLatin1Char('0')));
    click(grafik);

    // The menus, opened one by one (only a real screen shows them).
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        for (QMenu *menu :
             window.menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!menu->menuAction()->isVisible())
                continue;
            window.menuBar()->setActiveAction(menu->menuAction());
            settle();
            save(window, out,
                 QStringLiteral("%1-menu-%2")
                     .arg(n++, 2, 10, QLatin1Char('0'))
                     .arg(menu->objectName()));
            menu->hide();
            settle();
        }
    }
    return 0;
}

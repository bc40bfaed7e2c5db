#include "MainWindow.h"

#include "Error.h"
#include "PlayerLimit.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/DayWinnersPage.h"
#include "pages/SeasonRecordsPage.h"
#include "pages/SeasonViewPage.h"
#include "pages/StartPage.h"
#include "store/SeasonYear.h"
#include "widgets/Fonts.h"
#include "widgets/FrameBar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace orbisk::app {

namespace {

QPushButton *frameButton(const QString &name, const QString &caption, QWidget *parent,
                         const QRect &geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QLabel *titleLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(sansFont(32, true));
    return label;
}

} // namespace

MainWindow::MainWindow(const StartOptions &options, QWidget *parent)
    : QMainWindow(parent), m_options(options)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Orbisk Programm"));
    setFont(sansFont(11));
    resize(1110, 834);
    m_messages = [this](MessageKind kind, const QString &text) {
        if (kind == MessageKind::Error)
            QMessageBox::critical(this, windowTitle(), text);
        else
            QMessageBox::information(this, windowTitle(), text);
    };
    buildFrame();
    buildPages();
    m_menus = MainMenus::build(menuBar());
    m_playerMenu = new PlayerMenu(m_menus.spieler, this);
    m_seasonMenu = new SeasonMenu(m_menus.saison, this);
    connectMenus();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *top = new FrameBar(QStringLiteral("Panel_Oben"), 41, central);
    m_lbinfo = titleLabel(QStringLiteral("lbinfo"), top);
    top->setFill(m_lbinfo);
    m_progressBar = new QProgressBar(top);
    m_progressBar->setObjectName(QStringLiteral("Warten_ProgressBar"));
    m_progressBar->setGeometry(368, 8, 273, 16);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    m_progress = std::make_unique<ProgressBarAdapter>(m_progressBar);

    m_pages = new QStackedWidget(central);
    m_pages->setObjectName(QStringLiteral("Saisons"));

    auto *bottom = new FrameBar(QStringLiteral("Panel_Unten"), 42, central);
    m_lbSaison = titleLabel(QStringLiteral("lbSaison"), bottom);
    bottom->setFill(m_lbSaison);
    m_btImport = frameButton(QStringLiteral("bt_Import"), QStringLiteral("Import"), bottom,
                             QRect(32, 8, 75, 25));
    m_edSaisonImport = new QLineEdit(QStringLiteral("2003"), bottom);
    m_edSaisonImport->setObjectName(QStringLiteral("edSaisonImport"));
    m_edSaisonImport->setFont(sansFont(16));
    m_edSaisonImport->setGeometry(120, 8, 49, 28);
    m_edSaisonImport->setTextMargins(0, 0, 0, 0);
    m_edSaisonImport->setToolTip(QStringLiteral("Jahr der zu importierenden Saison"));

    auto *buttons = new QWidget(bottom);
    buttons->setObjectName(QStringLiteral("Pn_Buttons"));
    m_btDrucken = frameButton(QStringLiteral("bt_Drucken"), QStringLiteral("Drucken"), buttons,
                              QRect(8, 8, 75, 25));
    m_btAbstand = frameButton(QStringLiteral("bt_Abstand"), QStringLiteral("Rückstand"), buttons,
                              QRect(91, 8, 75, 25));
    m_btGrafik = frameButton(QStringLiteral("Bt_Grafik"), QStringLiteral("Grafik"), buttons,
                             QRect(174, 8, 75, 25));
    m_btGrafik->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    m_btGrafik->setToolTip(QStringLiteral("Grafik oder Zahlen zeigen (Strg+G)"));
    m_btAbstand->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    m_btAbstand->setToolTip(QStringLiteral("Vorsprung oder Rückstand zeigen (Strg+R)"));
    for (QPushButton *button : {m_btDrucken, m_btAbstand, m_btGrafik})
        button->hide();
    bottom->setRightPanel(buttons, 260);

    layout->addWidget(top);
    layout->addWidget(m_pages, 1);
    layout->addWidget(bottom);
    setCentralWidget(central);

    connect(m_btGrafik, &QPushButton::clicked, this,
            [this] { guarded([this] { btGrafikClick(); }); });
    connect(m_btAbstand, &QPushButton::clicked, this,
            [this] { guarded([this] { btAbstandClick(); }); });
    connect(m_btImport, &QPushButton::clicked, this, [this] { btImportClick(); });
    connect(m_edSaisonImport, &QLineEdit::returnPressed, this, [this] { btImportClick(); });
}

void MainWindow::buildPages()
{
    m_startPage = new StartPage(m_pages);
    m_pages->addWidget(m_startPage);
    for (const SeasonViewPlace &place : seasonViewPlaces()) {
        auto *page = new SeasonViewPage(place.view, m_selection, m_pages);
        m_pages->addWidget(page);
        m_seasonPages[place.view] = page;
        const bool descending = page->traits().clickDescending;
        connect(page, &SeasonViewPage::cellClicked, this, [this, page, descending](int c, int r) {
            guarded([&] { gridClick(page, c, r, true, descending); });
        });
    }
    m_dayWinnersPage = new DayWinnersPage(m_selection, m_pages);
    m_seasonRecordsPage = new SeasonRecordsPage(m_selection, m_pages);
    for (FourGridPage *page : {static_cast<FourGridPage *>(m_dayWinnersPage),
                               static_cast<FourGridPage *>(m_seasonRecordsPage)}) {
        m_pages->addWidget(page);
        connect(page, &FourGridPage::cellClicked, this, [this, page](int index, int c, int r) {
            guarded([&] { fourGridClick(page, index, c, r); });
        });
    }
    // The pages of the views still to come: present, empty for now.
    const QStringList later = {
        QStringLiteral("tsSieger"),
        QStringLiteral("tsWeltherrschaft"),
        QStringLiteral("tsPokal"),
        QStringLiteral("tsSpieler"),
        QStringLiteral("tsMSTGB"),
        QStringLiteral("tsStatistikGesamtpunkte"),
        QStringLiteral("tsStAbstand"),
        QStringLiteral("tsStatistikTagessiege"),
        QStringLiteral("tsStatistikTagesletzte"),
        QStringLiteral("tsStatistikFuehrender"),
        QStringLiteral("tsStatistikLetzter"),
        QStringLiteral("tsStatistikZahlemann"),
        QStringLiteral("tsStatistikPersBestwerte"),
        QStringLiteral("tsSchnapszahl"),
        QStringLiteral("tsStatistikEndstaende"),
    };
    for (const QString &name : later)
        m_pages->addWidget(new ViewPage(name, m_pages));
    m_pages->setCurrentWidget(m_startPage);
}

void MainWindow::connectMenus()
{
    connect(m_menus.start, &QAction::triggered, this, [this] { start1Click(); });
    connect(m_menus.beenden, &QAction::triggered, this, &QWidget::close);
    connect(m_menus.ueber, &QAction::triggered, this, [this] { ueberClick(); });
    connect(m_menus.berechnung, &QAction::triggered, this, [this] { berechnung1Click(); });

    // A checkable entry ticks itself when triggered; the handler decides, so undo that first.
    const auto untoggled = [](QAction *action) {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
    };
    for (const auto &[view, action] : m_menus.seasonViews) {
        connect(action, &QAction::triggered, this, [this, view = view, action = action, untoggled] {
            untoggled(action);
            guarded([&] { seasonViewPick(view); });
        });
    }
    const auto connectPage = [&](const PageEntry &entry, bool statistik, bool showSeason) {
        connect(entry.action, &QAction::triggered, this, [=, this] {
            untoggled(entry.action);
            guarded([&] { pagePick(entry, statistik, showSeason); });
        });
    };
    connect(m_menus.tagessieger.action, &QAction::triggered, this, [this, untoggled] {
        untoggled(m_menus.tagessieger.action);
        guarded([this] { menuTagessiegerClick(); });
    });
    connect(m_menus.zahlenwerte.action, &QAction::triggered, this, [this, untoggled] {
        untoggled(m_menus.zahlenwerte.action);
        guarded([this] { menuZahlenwerteClick(); });
    });
    for (const PageEntry &entry : m_menus.allTimeViews)
        connectPage(entry, true, false);
    connectPage(m_menus.ahnengallerie, false, false);
    connectPage(m_menus.weltherrschaft, false, false);
    connectPage(m_menus.pokalEntry, false, false);
    for (const PageEntry &entry : m_menus.mstgbEntries)
        connectPage(entry, false, false);

    connect(m_seasonMenu, &SeasonMenu::picked, this,
            [this](QAction *entry, int year) { seasonSelect(entry, year); });
    connect(m_playerMenu, &PlayerMenu::picked, this,
            [this](const QString &name) { guarded([&] { playerMenuClick(name); }); });
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_setupStarted) {
        // After the window is on screen, so that progress and messages appear over it.
        QTimer::singleShot(0, this, [this] { firstShowSetup(); });
    }
}

void MainWindow::fitToScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // The window with its frame takes the screen's free area, never more.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(available.size() - frame);
    move(available.topLeft());
}

void MainWindow::firstShowSetup()
{
    if (m_setupStarted)
        return;
    m_setupStarted = true;

    fitToScreen();
    m_pages->setCurrentWidget(m_startPage);

    for (const auto &[view, page] : m_seasonPages)
        page->setChartShown(false);
    m_btGrafik->hide();
    m_btAbstand->hide();
    m_lbSaison->hide();
    m_startPage->betaLabel()->hide();

    m_btImport->setVisible(m_options.importSwitch);
    m_edSaisonImport->setVisible(m_options.importSwitch);
    m_menus.extras->menuAction()->setVisible(m_options.importSwitch);

    guarded([this] {
        openStore();

        QStringList players;
        m_store->ListPlayersByName(players);
        m_playerMenu->build(players);
        checkPlayerCount(players.size());
        m_playerCount = static_cast<int>(players.size());

        m_playerSlotCount = m_store->HighestPlayerNumber() + 1;

        QStringList tables;
        m_store->ListTables(tables);
        m_seasonMenu->build(tables);

        // The first table in catalogue order is the lowest season.
        if (tables.isEmpty() || !isSeasonYear(tables.first()))
            throw Error(Error::Kind::Database,
                        QStringLiteral("Die Datenbank enthält keine Saison (erste Tabelle: „%1“). "
                                       "Bitte zuerst eine Saison importieren.")
                            .arg(tables.isEmpty() ? QStringLiteral("keine") : tables.first()));
        m_progress->show(2, 100);
        loadSeason(tables.first().toInt());

        m_lbinfo->clear();
        seasonCaptions(m_model->year);
        m_progress->finish();
    });
}

void MainWindow::openStore()
{
    if (m_store)
        return;
    m_store = TDatenmodul1::open(m_options.database, TDatenmodul1::OpenMode::MustExist);
}

QString MainWindow::filledSeason(const QString &menuEntry) const
{
    const auto found = m_filledSeason.find(menuEntry);
    return found == m_filledSeason.end() ? QString() : found->second;
}

QString MainWindow::currentSeason() const
{
    return m_model ? m_model->season : QString();
}

SeasonViewPage *MainWindow::seasonPage(SeasonView view) const
{
    return m_seasonPages.at(view);
}

QWidget *MainWindow::currentPage() const
{
    return m_pages->currentWidget();
}

void MainWindow::showButtons(bool grafik, bool abstand, bool drucken, bool saison)
{
    m_btGrafik->setVisible(grafik);
    m_btAbstand->setVisible(abstand);
    m_btDrucken->setVisible(drucken);
    m_lbSaison->setVisible(saison);
}

void MainWindow::showPage(const QString &page)
{
    if (auto *widget = m_pages->findChild<QWidget *>(page, Qt::FindDirectChildrenOnly))
        m_pages->setCurrentWidget(widget);
}

void MainWindow::start1Click()
{
    m_pages->setCurrentWidget(m_startPage);
    uncheckStatistikMenus();
    for (const auto &[view, page] : m_seasonPages)
        page->setChartShown(false);
    // bt_Abstand goes too: it acts on a chart that is no longer shown.
    showButtons(false, false, false, false);
    m_lbinfo->clear();
}

void MainWindow::pagePick(const PageEntry &entry, bool statistikEntry, bool showSeason)
{
    if (statistikEntry) {
        uncheckStatistikMenus();
        entry.action->setChecked(true);
    }
    m_lbinfo->setText(entry.title);
    showButtons(false, false, false, showSeason);
    showPage(entry.page);
}

void MainWindow::ueberClick()
{
    QMessageBox::about(this, QStringLiteral("Über"),
                       QStringLiteral("<b>Orbisk Statistik</b><br>Version %1")
                           .arg(QApplication::applicationVersion()));
}

void MainWindow::uncheckStatistikMenus()
{
    for (QMenu *menu : {m_menus.statistik1, m_menus.statistik2}) {
        for (QAction *action : menu->actions())
            action->setChecked(false);
    }
}

void MainWindow::uncheckSeasonMenu()
{
    m_seasonMenu->uncheckAll();
}

void MainWindow::uncheckPlayerMenu()
{
    m_playerMenu->uncheckAll();
}

void MainWindow::report(MessageKind kind, const QString &text)
{
    if (m_messages)
        m_messages(kind, text);
}

void MainWindow::guarded(const std::function<void()> &work)
{
    // An error ends the user's action where it happened; it is shown and the program goes on.
    try {
        work();
        return;
    } catch (const Error &e) {
        m_progress->finish();
        report(MessageKind::Error, e.message());
    } catch (const std::exception &e) {
        m_progress->finish();
        report(MessageKind::Error, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace orbisk::app

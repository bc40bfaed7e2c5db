#include "MainWindow.h"

#include "Error.h"
#include "PlayerLimit.h"
#include "SeasonYear.h"
#include "dialogs/MigrateDialog.h"
#include "extras/AboutInfo.h"
#include "menus/PlayerMenu.h"
#include "menus/SeasonMenu.h"
#include "pages/AboutBox.h"
#include "pages/DayWinnersPage.h"
#include "pages/PageFactory.h"
#include "pages/SeasonRecordsPage.h"
#include "pages/SeasonViewPage.h"
#include "pages/StartPage.h"
#include "pages/StartPicture.h"
#include "printing/PrintActions.h"
#include "season/SeasonCharts.h"
#include "widgets/Fonts.h"
#include "widgets/FrameBar.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace orbisk::app {

namespace {

// How long a window manager may take to frame a new window.
constexpr int kFrameSettleMs = 400;
// How long the first set-up waits for the window system to show the window.
constexpr int kExposeWaitMs = 300;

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
    resize(1110, 834);
    m_messages = [this](MessageKind kind, const QString &text) {
        // An error's first line says what is wrong; what follows (a driver's report, the
        // statement) waits behind "Details".
        QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical
                                                   : QMessageBox::Information,
                        windowTitle(), text, QMessageBox::Ok, this);
        if (kind == MessageKind::Error && text.contains(QLatin1Char('\n'))) {
            box.setText(text.section(QLatin1Char('\n'), 0, 0));
            box.setDetailedText(text.section(QLatin1Char('\n'), 1).trimmed());
        }
        box.exec();
    };
    // The frame, its pages and the menus are built at the first show (buildContent): their text
    // needs the font system, whose first reading takes longer than the window takes to map. The
    // start page's picture is drawn meanwhile on a second core.
    m_startPicture = std::async(std::launch::async, startPicture);
}

void MainWindow::buildContent()
{
    setFont(sansFont(11));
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
    m_print = std::make_unique<PrintActions>(this);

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
    // The web export runs long and leaves the page's title alone: its bar sits down here.
    m_siteProgressBar = new QProgressBar(bottom);
    m_siteProgressBar->setObjectName(QStringLiteral("Webseite_ProgressBar"));
    m_siteProgressBar->setGeometry(190, 11, 300, 20);
    m_siteProgressBar->hide();
    m_siteProgress = std::make_unique<ProgressBarAdapter>(m_siteProgressBar);

    auto *buttons = new QWidget(bottom);
    buttons->setObjectName(QStringLiteral("Pn_Buttons"));
    // Beside "Drucken": a preview of its pages and the same pages as a PDF file. The buttons
    // shown gather at the right edge.
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(8);
    row->addStretch(1);
    const auto barButton = [&](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, buttons);
        button->setObjectName(QString::fromLatin1(name));
        button->setMinimumSize(75, 25);
        row->addWidget(button);
        return button;
    };
    m_btDrucken = barButton("bt_Drucken", QStringLiteral("Drucken"));
    m_btVorschau = barButton("bt_Druckvorschau", QStringLiteral("Vorschau"));
    m_btPdf = barButton("bt_PDF", QStringLiteral("Als PDF…"));
    m_btAbstand = barButton("bt_Abstand", AbstandRangeCaption(true));
    m_btGrafik = barButton("Bt_Grafik", QStringLiteral("Grafik"));
    m_btDrucken->setToolTip(QStringLiteral("Die Tabelle auf dem Standarddrucker drucken (Strg+P)"));
    m_btVorschau->setToolTip(QStringLiteral("Druckvorschau der Tabelle"));
    m_btPdf->setToolTip(QStringLiteral("Die Tabelle als PDF-Datei speichern"));
    m_btGrafik->setToolTip(QStringLiteral("Grafik oder Zahlen zeigen (Strg+G)"));
    m_btAbstand->setToolTip(
        QStringLiteral("Zwischen Vorsprung und Rückstand der Zahlplätze wechseln (Strg+R)"));
    // The shortcuts live on actions of the window: a button's shortcut goes with its caption.
    for (auto [button, keys] : {std::pair{m_btGrafik, "Ctrl+G"}, std::pair{m_btAbstand, "Ctrl+R"},
                                std::pair{m_btDrucken, "Ctrl+P"}}) {
        auto *shortcut = new QAction(this);
        shortcut->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        addAction(shortcut);
        connect(shortcut, &QAction::triggered, button, [button] {
            if (button->isVisible())
                button->click();
        });
    }
    for (QPushButton *button : {m_btDrucken, m_btVorschau, m_btPdf, m_btAbstand, m_btGrafik})
        button->hide();
    // Room for all five buttons with the longer caption of bt_Abstand.
    bottom->setRightPanel(buttons, 480);

    layout->addWidget(top);
    layout->addWidget(m_pages, 1);
    layout->addWidget(bottom);
    setCentralWidget(central);

    connect(m_btGrafik, &QPushButton::clicked, this,
            [this] { guarded([this] { btGrafikClick(); }); });
    connect(m_btAbstand, &QPushButton::clicked, this,
            [this] { guarded([this] { btAbstandClick(); }); });
    connect(m_btDrucken, &QPushButton::clicked, this,
            [this] { guarded([this] { printShown(PrintKind::Printer); }); });
    connect(m_btVorschau, &QPushButton::clicked, this,
            [this] { guarded([this] { printShown(PrintKind::Preview); }); });
    connect(m_btPdf, &QPushButton::clicked, this,
            [this] { guarded([this] { printShown(PrintKind::Pdf); }); });
    connect(m_btImport, &QPushButton::clicked, this, [this] { btImportClick(); });
    connect(m_edSaisonImport, &QLineEdit::returnPressed, this, [this] { btImportClick(); });
}

void MainWindow::buildPages()
{
    // The views' pages are made when first needed, so that the window shows at once.
    m_startPage = new StartPage(std::move(m_startPicture), m_pages);
    m_pages->addWidget(m_startPage);
    m_pages->setCurrentWidget(m_startPage);
}

void MainWindow::connectMenus()
{
    connect(m_menus.start, &QAction::triggered, this, [this] { start1Click(); });
    connect(m_menus.ligaOeffnen, &QAction::triggered, this, [this] { chooseLeague(); });
    connect(m_menus.webseite, &QAction::triggered, this, [this] { exportSite(); });
    connect(m_menus.alteDatenbank, &QAction::triggered, this, [this] {
        MigrateDialog dialog(this);
        if ((m_runDialog ? m_runDialog(dialog) : dialog.exec()) == QDialog::Accepted)
            openLeague(dialog.folder());
    });
    connect(m_startPage, &StartPage::openLeagueRequested, this, [this] { chooseLeague(); });
    connect(m_startPage, &StartPage::demoLeagueRequested, this, [this] { createDemoLeague(); });
    connect(m_menus.beenden, &QAction::triggered, this, &QWidget::close);
    connect(m_menus.ueber, &QAction::triggered, this, [this] { ueberClick(); });
    connect(m_menus.berechnung, &QAction::triggered, this, [this] { berechnung1Click(); });

    for (const ViewDescriptor &view : ViewRegistry()) {
        for (QAction *action : m_menus.entriesOf(view.slug)) {
            connect(action, &QAction::triggered, this, [this, &view, action] {
                // A checkable entry ticks itself when triggered; the pick decides, so undo that.
                if (action->isCheckable())
                    action->setChecked(!action->isChecked());
                guarded([&] { pickView(view, action->data().toInt()); });
            });
        }
    }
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
    // Started maximised; where nothing maximises it (no window manager), or the frame came out
    // larger than the screen's free area, the window with its frame is made to fit that area.
    const QRect available = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (available.contains(frame))
        return;
    const QSize margins = frame.size() - geometry().size();
    resize(available.size() - margins);
    move(available.topLeft());
}

void MainWindow::paintBeforeLoading()
{
    // The start page is on screen before the league is read: a wait for a database that another
    // program holds then shows its notice over a painted window. Nothing is open yet, so the
    // events handled here cannot reach the store.
    QElapsedTimer clock;
    clock.start();
    while (windowHandle() && !windowHandle()->isExposed() && clock.elapsed() < kExposeWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    repaint();
}

void MainWindow::firstShowSetup()
{
    if (m_setupStarted)
        return;
    m_setupStarted = true;

    // Before the first paint: the posted set-up runs ahead of the window's first expose.
    buildContent();
    fitToScreen();
    // A window manager decorates the window after it is shown; look again once it has.
    QTimer::singleShot(kFrameSettleMs, this, [this] { fitToScreen(); });
    m_pages->setCurrentWidget(m_startPage);

    for (const auto &[slug, page] : m_viewPages)
        page->setChartShown(false);
    m_btGrafik->hide();
    m_btAbstand->hide();
    m_lbSaison->hide();
    m_startPage->setBetaShown(false);

    m_btImport->setVisible(m_options.importSwitch);
    m_edSaisonImport->setVisible(m_options.importSwitch);
    m_menus.extras->menuAction()->setVisible(m_options.importSwitch);
    paintBeforeLoading();
    // The program's icon (a resource of the program, not of the tests), drawn at every size the
    // window system asks for: after the first paint.
    if (const QString icon = QStringLiteral(":/orbisk.svg"); QFile::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));

    buildRecentMenu();
    // Without a league the start page offers to open one or to make a demo league.
    m_startPage->setLeagueActionsShown(m_options.database.isEmpty());
    if (!m_options.database.isEmpty())
        loadLeague();
}

void MainWindow::buildPlayerMenu()
{
    QStringList players;
    m_store->ListPlayersByName(players);
    m_playerMenu->clear();
    m_playerMenu->build(players);
    checkPlayerCount(players.size());
    m_playerCount = static_cast<int>(players.size());
    m_playerSlotCount = m_store->HighestPlayerNumber() + 1;
    m_playerMenu->tick(m_selection.selectedPlayerName);
}

void MainWindow::openStore()
{
    if (m_store)
        return;
    try {
        BusyWait wait;
        // The wait runs inside a statement: the caption is painted at once, without handing
        // events to the window in the middle of a read or write.
        wait.notice = [label = QPointer<QLabel>(m_lbinfo)] {
            if (!label)
                return;
            label->setText(QStringLiteral("Die Datenbank ist belegt, bitte warten …"));
            label->repaint();
        };
        m_store = TDatenmodul1::open(m_options.database, TDatenmodul1::OpenMode::MustExist,
                                     std::move(wait));
    } catch (const Error &e) {
        if (e.kind() != Error::Kind::File)
            throw;
        // No league here: say how to get one.
        throw Error(Error::Kind::File,
                    e.message() +
                        QStringLiteral(" So kommt eine Liga her: das Programm mit „orbisk "
                                       "--league ORDNER“ auf dem Ordner einer Liga starten, mit "
                                       "„orbisk-cli demo“ eine Demo-Liga anlegen oder mit "
                                       "„orbisk-cli init“ eine leere Liga anlegen und eine Saison "
                                       "importieren."),
                    e.detail());
    }
}

QString MainWindow::currentSeason() const
{
    return m_model ? m_model->season : QString();
}

ViewPage *MainWindow::viewPage(const QString &slug)
{
    const ViewDescriptor *view = FindView(slug);
    return view ? &pageOf(*view) : nullptr;
}

ViewPage &MainWindow::pageOf(const ViewDescriptor &view)
{
    ViewPage *&page = m_viewPages[view.slug];
    if (!page) {
        page = MakeViewPage(view, *this, m_pages);
        m_pages->addWidget(page);
    }
    return *page;
}

SeasonViewPage *MainWindow::seasonPage(SeasonView view)
{
    return qobject_cast<SeasonViewPage *>(&pageOf(SeasonTableView(view)));
}

DayWinnersPage *MainWindow::dayWinnersPage()
{
    return qobject_cast<DayWinnersPage *>(&pageOf(ViewWithLayout(ViewLayout::DayWinners)));
}

SeasonRecordsPage *MainWindow::seasonRecordsPage()
{
    return qobject_cast<SeasonRecordsPage *>(&pageOf(ViewWithLayout(ViewLayout::SeasonRecords)));
}

QWidget *MainWindow::currentPage() const
{
    return m_pages->currentWidget();
}

void MainWindow::showButtons(bool grafik, bool abstand, bool drucken, bool saison)
{
    m_btGrafik->setVisible(grafik);
    m_btAbstand->setVisible(abstand);
    for (QPushButton *button : {m_btDrucken, m_btVorschau, m_btPdf})
        button->setVisible(drucken);
    m_lbSaison->setVisible(saison);
}

void MainWindow::start1Click()
{
    m_pages->setCurrentWidget(m_startPage);
    uncheckStatistikMenus();
    for (const auto &[slug, page] : m_viewPages)
        page->setChartShown(false);
    // bt_Abstand goes too: it acts on a chart that is no longer shown.
    showButtons(false, false, false, false);
    m_lbinfo->clear();
}

void MainWindow::ueberClick()
{
    AboutBox box(ReadAboutInfo(m_options.leagueDir), this);
    box.exec();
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

bool MainWindow::ask(const QString &text)
{
    return m_ask ? m_ask(text)
                 : QMessageBox::question(this, windowTitle(), text) == QMessageBox::Yes;
}

QString MainWindow::noSeasonText() const
{
    if (m_seasonMenu && m_seasonMenu->entries().isEmpty())
        return QStringLiteral("Diese Liga hat noch keine Saison: bitte zuerst eine Saison "
                              "importieren (Programm mit -import starten) oder eine Demo-Liga "
                              "anlegen.");
    return QStringLiteral("Es ist keine Saison geladen; bitte eine Saison wählen.");
}

void MainWindow::guarded(const std::function<void()> &work)
{
    // An error ends the user's action where it happened; it is shown and the program goes on.
    try {
        work();
        return;
    } catch (const Error &e) {
        m_progress->finish();
        report(MessageKind::Error,
               e.detail().isEmpty() ? e.message() : e.message() + QLatin1Char('\n') + e.detail());
    } catch (const std::exception &e) {
        m_progress->finish();
        report(MessageKind::Error, QString::fromLocal8Bit(e.what()));
    }
}

} // namespace orbisk::app

#pragma once

#include "StartOptions.h"
#include "menus/MainMenus.h"
#include "pages/PageHost.h"
#include "rules/SeasonModel.h"
#include "season/SeasonViews.h"
#include "store/Datenmodul.h"
#include "views/ViewRegistry.h"
#include "widgets/ProgressBarAdapter.h"
#include "widgets/SelectionState.h"

#include <QImage>
#include <QMainWindow>

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>

class QDialog;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QUrl;

namespace orbisk::app {

class DayWinnersPage;
class PrintActions;
class PlayerMenu;
class SeasonMenu;
class SeasonRecordsPage;
class SeasonViewPage;
class StartPage;
class ViewPage;

// "Orbisk Programm": the shell around the views. It owns the menus, the page control
// "Saisons" (one page per view of the registry), the frame with its info label, progress bar
// and buttons, the selected season's model and the selection state; each view is a page of its
// own that fills, sorts and selects by itself.
class MainWindow : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    enum class MessageKind { Error, Information };
    // Shows a message to the user; a message box unless replaced (the tests record them).
    using MessageHandler = std::function<void(MessageKind kind, const QString &text)>;

    explicit MainWindow(const StartOptions &options, QWidget *parent = nullptr);
    ~MainWindow() override;

    void setMessageHandler(MessageHandler handler) { m_messages = std::move(handler); }
    // Asks for a folder (title as caption); empty when the user cancels. A folder dialog
    // unless replaced (the tests answer themselves).
    using FolderChooser = std::function<QString(const QString &title)>;
    void setFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }
    // Asks a yes/no question; true for yes. A message box unless replaced (the tests answer).
    using Question = std::function<bool(const QString &text)>;
    void setQuestionHandler(Question question) { m_ask = std::move(question); }
    // Runs a modal dialog and returns its result (QDialog::Accepted or Rejected); exec()
    // unless replaced (the tests look at the dialog and press its buttons themselves).
    using DialogRunner = std::function<int(QDialog &dialog)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }
    // Opens a web address; the desktop's browser unless replaced (the tests need none).
    using UrlOpener = std::function<void(const QUrl &url)>;
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

    // Opens the league in `folder`: one holding database/orbisk.db, or an empty folder that
    // becomes a new league. The window shows it as after a start and remembers it.
    void openLeague(const QString &folder);

    // The set-up at the first show: builds the frame, pages and menus, then reads the league
    // (players, seasons, the first season); runs once. An error stops the reading where it
    // happened and is shown; the window stays usable.
    void firstShowSetup();

    // Picks a view as its menu entry does: fills it when what it shows has changed, sets the
    // caption, the ticks and the buttons and shows its page. `argument` is the entry's;
    // `player` the SpielerNr of a player view.
    void pickView(const ViewDescriptor &view, int argument = 0, int player = 0);
    void uncheckStatistikMenus();
    void uncheckSeasonMenu();
    void uncheckPlayerMenu();
    // Switches the shown view between grid and chart.
    void toggleChart(ViewPage *page);

    // PageHost: the selection every page shares.
    const SelectionState &selection() const override { return m_selection; }
    void selectPlayer(int row, const QString &name) override;
    void setSelectedRow(int row) override;
    void clearSelection() override;
    void refill(ViewPage &page) override;
    void showView(const QString &slug) override;

    // State, for tests.
    int selectedRow() const { return m_selection.selectedRow; }
    const QString &selectedPlayerName() const { return m_selection.selectedPlayerName; }
    bool chartMode() const { return m_selection.chartMode; }
    // The season the view behind a Statistik entry was last filled for; empty for never.
    QString filledSeason(const QString &menuEntry) const;
    // CurrentSeasonTable of the loaded season; empty while none is loaded.
    QString currentSeason() const;
    const SeasonModel *seasonModel() const { return m_model ? &*m_model : nullptr; }
    int playerCount() const { return m_playerCount; }
    int playerSlotCount() const { return m_playerSlotCount; }
    // The page of a view, made when first asked for; null for an unknown slug.
    ViewPage *viewPage(const QString &slug);
    ViewPage &pageOf(const ViewDescriptor &view);
    SeasonViewPage *seasonPage(SeasonView view);
    DayWinnersPage *dayWinnersPage();
    SeasonRecordsPage *seasonRecordsPage();
    PrintActions &printActions() { return *m_print; }
    QWidget *currentPage() const;
    const MainMenus &menus() const { return m_menus; }
    PlayerMenu *playerMenu() const { return m_playerMenu; }
    SeasonMenu *seasonMenu() const { return m_seasonMenu; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Leagues (MainWindowLeague.cpp).
    void loadLeague();
    void closeLeague();
    void chooseLeague();
    void createDemoLeague();
    void buildRecentMenu();

    // Frame and pages (MainWindow.cpp).
    void buildContent();
    void buildFrame();
    void buildPages();
    void connectMenus();
    void fitToScreen();
    // Lets the window system show the window and paints it once, before the league is read.
    void paintBeforeLoading();
    void openStore();
    void showButtons(bool grafik, bool abstand, bool drucken, bool saison);
    void start1Click();
    void ueberClick();
    void report(MessageKind kind, const QString &text);
    // A yes/no question to the user (or the question handler); true for yes.
    bool ask(const QString &text);
    // Why a season view cannot show: no season picked, or none in the league yet.
    QString noSeasonText() const;
    void guarded(const std::function<void()> &work);

    // Seasons and views (MainWindowViews.cpp).
    void loadSeason(int year);
    void seasonSelect(QAction *entry, int year);
    void seasonCaptions(int year);
    // The builder's context for a view shown on `page`.
    ViewContext viewContext(const ViewPage &page, int argument, int player);
    // Fills a page from its view's builder and records what it was filled for.
    void fillPage(ViewPage *page, const ViewContext &context);
    // Whether a page shows what its view would show now: filled for the loaded season (season
    // views) and after the last import or calculation.
    bool isCurrent(const ViewPage &page) const;
    void selectionChanged();
    void playerMenuClick(const QString &name);
    void btGrafikClick();
    void btAbstandClick();

    // Printing the view shown (MainWindowPrint.cpp).
    enum class PrintKind { Printer, Preview, Pdf };
    void printShown(PrintKind kind);

    // The league as a web site (MainWindowSite.cpp).
    void exportSite();

    // Import and calculation (MainWindowImport.cpp).
    void btImportClick();
    void berechnung1Click();
    // Calculates the season `year` and shows the result; the loaded season stays loaded.
    void calculateSeason(int year);
    // After an import or a calculation of `year`: the menus list what the database holds now,
    // the selected season is loaded again when it changed, and the view shown follows.
    void dataChanged(int year);
    void buildPlayerMenu();

    StartOptions m_options;
    MessageHandler m_messages;
    FolderChooser m_chooseFolder;
    Question m_ask;
    DialogRunner m_runDialog;
    UrlOpener m_openUrl;
    std::unique_ptr<TDatenmodul1> m_store;
    std::optional<SeasonModel> m_model;
    PlayerNames m_names;
    SelectionState m_selection;
    // What each page's content was filled for, by slug (FilledSeason, and the data's version).
    struct Filled {
        QString season;
        int dataVersion = 0;
    };
    std::map<QString, Filled> m_filled;
    // The last pick, so that the view shown can follow a change of the data.
    struct Pick {
        const ViewDescriptor *view = nullptr;
        int argument = 0;
        int player = 0;
    };
    Pick m_lastPick;
    // Counts the imports and calculations of this run: views filled before one are stale.
    int m_dataVersion = 0;
    int m_playerCount = 0;
    int m_playerSlotCount = 0;
    bool m_setupStarted = false;

    // The frame.
    QLabel *m_lbinfo = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QProgressBar *m_siteProgressBar = nullptr; // the web export's, in the bottom bar
    QLabel *m_lbSaison = nullptr;
    QPushButton *m_btImport = nullptr;
    QLineEdit *m_edSaisonImport = nullptr;
    QPushButton *m_btDrucken = nullptr;
    QPushButton *m_btVorschau = nullptr;
    QPushButton *m_btPdf = nullptr;
    QPushButton *m_btAbstand = nullptr;
    QPushButton *m_btGrafik = nullptr;
    QStackedWidget *m_pages = nullptr;
    StartPage *m_startPage = nullptr;
    // The start page's picture, drawn on a worker thread while the window is being shown; the
    // start page takes it when it is built.
    std::future<QImage> m_startPicture;
    std::map<QString, ViewPage *> m_viewPages; // by slug; the pages made so far

    MainMenus m_menus;
    PlayerMenu *m_playerMenu = nullptr;
    SeasonMenu *m_seasonMenu = nullptr;
    std::unique_ptr<ProgressBarAdapter> m_progress;
    std::unique_ptr<ProgressBarAdapter> m_siteProgress;
    std::unique_ptr<PrintActions> m_print;
};

} // namespace orbisk::app

#pragma once

#include "StartOptions.h"
#include "menus/MainMenus.h"
#include "season/SeasonModel.h"
#include "season/SeasonViews.h"
#include "store/Datenmodul.h"
#include "widgets/ProgressBarAdapter.h"
#include "widgets/SelectionState.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace orbisk::app {

class DayWinnersPage;
class FourGridPage;
class PlayerMenu;
class SeasonMenu;
class SeasonRecordsPage;
class SeasonViewPage;
class StartPage;
class ViewPage;

// "Orbisk Programm": the shell around the views. It owns the menus, the page control
// "Saisons" (one page per view), the frame with its info label, progress bar and buttons, the
// selected season's model and the selection state; each view is a page of its own.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum class MessageKind { Error, Information };
    // Shows a message to the user; a message box unless replaced (the tests record them).
    using MessageHandler = std::function<void(MessageKind kind, const QString &text)>;

    explicit MainWindow(const StartOptions &options, QWidget *parent = nullptr);
    ~MainWindow() override;

    void setMessageHandler(MessageHandler handler) { m_messages = std::move(handler); }

    // The set-up at the first show (players, seasons, the first season); runs once. An error
    // stops it where it happened and is shown; the window stays usable.
    void firstShowSetup();

    // Sorts, selects or re-finds the selected player in a season grid: row 0 sorts by the
    // column (the corner cell clicked with the mouse also clears the selection, otherwise the
    // selected player's row is found again by name); a name cell selects its player; any
    // other cell does nothing.
    void gridClick(SeasonViewPage *page, int column, int row, bool fromMouse, bool descending);
    // The same over any grid whose rows `sortRows`(key column, descending) reorders.
    void gridClick(const Grid &grid, const std::function<void(int, bool)> &sortRows, int column,
                   int row, bool fromMouse, bool descending);
    void uncheckStatistikMenus();
    void uncheckSeasonMenu();
    void uncheckPlayerMenu();
    // Switches the shown view between grid and chart.
    void toggleChart(ViewPage *page);

    // State, for the pages of later views and for tests.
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
    SeasonViewPage *seasonPage(SeasonView view) const;
    DayWinnersPage *dayWinnersPage() const { return m_dayWinnersPage; }
    SeasonRecordsPage *seasonRecordsPage() const { return m_seasonRecordsPage; }
    QWidget *currentPage() const;
    const MainMenus &menus() const { return m_menus; }
    PlayerMenu *playerMenu() const { return m_playerMenu; }
    SeasonMenu *seasonMenu() const { return m_seasonMenu; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Frame and pages (MainWindow.cpp).
    void buildFrame();
    void buildPages();
    void connectMenus();
    void fitToScreen();
    void openStore();
    void showButtons(bool grafik, bool abstand, bool drucken, bool saison);
    void showPage(const QString &page);
    void start1Click();
    void pagePick(const PageEntry &entry, bool statistikEntry, bool showSeason);
    void ueberClick();
    void report(MessageKind kind, const QString &text);
    void guarded(const std::function<void()> &work);

    // Seasons and views (MainWindowSeasons.cpp).
    void loadSeason(int year);
    void seasonSelect(QAction *entry, int year);
    void seasonViewPick(SeasonView view);
    void fillSeasonView(SeasonViewPage *page);
    void seasonCaptions(int year);
    void selectionChanged();
    void selectPlayer(int row, const QString &name);
    void playerMenuClick(const QString &name);
    void btGrafikClick();
    void btAbstandClick();

    // Day winners and season records (MainWindowWinnersRecords.cpp).
    void menuTagessiegerClick();
    void menuZahlenwerteClick();
    void fillDayWinnersView();
    void fillSeasonRecordsView();
    // A released mouse button over grid `index` of the day winners or records page.
    void fourGridClick(FourGridPage *page, int index, int column, int row);

    // Import and calculation (MainWindowImport.cpp).
    void btImportClick();
    void berechnung1Click();

    StartOptions m_options;
    MessageHandler m_messages;
    std::unique_ptr<TDatenmodul1> m_store;
    std::optional<SeasonModel> m_model;
    PlayerNames m_names;
    SelectionState m_selection;
    std::map<QString, QString> m_filledSeason; // by menu entry
    int m_playerCount = 0;
    int m_playerSlotCount = 0;
    bool m_setupStarted = false;

    // The frame.
    QLabel *m_lbinfo = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QLabel *m_lbSaison = nullptr;
    QPushButton *m_btImport = nullptr;
    QLineEdit *m_edSaisonImport = nullptr;
    QPushButton *m_btDrucken = nullptr;
    QPushButton *m_btAbstand = nullptr;
    QPushButton *m_btGrafik = nullptr;
    QStackedWidget *m_pages = nullptr;
    StartPage *m_startPage = nullptr;
    std::map<SeasonView, SeasonViewPage *> m_seasonPages;
    DayWinnersPage *m_dayWinnersPage = nullptr;
    SeasonRecordsPage *m_seasonRecordsPage = nullptr;

    MainMenus m_menus;
    PlayerMenu *m_playerMenu = nullptr;
    SeasonMenu *m_seasonMenu = nullptr;
    std::unique_ptr<ProgressBarAdapter> m_progress;
};

} // namespace orbisk::app

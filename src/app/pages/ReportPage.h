#pragma once

#include "pages/ViewPage.h"
#include "report/MatchdayReport.h"

#include <vector>

class QComboBox;
class QPushButton;

namespace orbisk::app {

class SheetWidget;

// tsSpieltagsbericht: the match-day report of the selected season as its sheet, with a box for
// the match day, "Text kopieren" (the chat text to the clipboard) and "Als Bild speichern…"
// (PNG or PDF). Every day's report is built at the fill, so a change of day reads nothing.
class ReportPage : public ViewPage {
    Q_OBJECT
public:
    ReportPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    // Builds the report of every imported match day and shows the one of the context's
    // argument (0: the newest).
    void fill(const ViewContext &context) override;
    // A menu pick shows its match day; 0 keeps the one shown.
    void picked(int argument) override;

    // Shows the report of this match day (1 … the last imported one).
    void showMatchday(int matchday);
    int shownMatchday() const;
    const MatchdayReport *shownReport() const;
    // The chat text of the report shown, as "Text kopieren" puts it on the clipboard.
    QString reportText() const;
    // Writes the sheet as PNG, or as PDF when the name ends in ".pdf"; throws orbisk::Error.
    void saveSheet(const QString &path) const;

    QComboBox *matchdayBox() const { return m_matchday; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *saveButton() const { return m_save; }

private:
    void copyText();
    void askAndSave();

    std::vector<MatchdayReport> m_reports;
    QComboBox *m_matchday;
    QPushButton *m_copy;
    QPushButton *m_save;
    SheetWidget *m_sheet;
};

} // namespace orbisk::app

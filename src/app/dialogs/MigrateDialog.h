#pragma once

#include "migrate/Migration.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace orbisk::app {

// "Alte Datenbank übernehmen": picks the league's Access database and an empty folder for the
// new league, moves the league in with a progress bar, then shows the report (rows per table,
// tables left out, names changed, seasons whose stored statistics differ) and offers
// "Berechnung für alle Saisons". Accepted once a league was moved in; folder() names it.
class MigrateDialog : public QDialog {
    Q_OBJECT
public:
    explicit MigrateDialog(QWidget *parent = nullptr);

    // The new league's folder, once the move succeeded.
    const QString &folder() const { return m_folder; }

    QLineEdit *fileEdit() const { return m_file; }
    QLineEdit *folderEdit() const { return m_target; }
    QCheckBox *cleanNamesBox() const { return m_cleanNames; }
    QPushButton *startButton() const { return m_start; }
    QPushButton *calculateButton() const { return m_calculate; }
    QPushButton *openButton() const { return m_open; }
    QLabel *messageLabel() const { return m_message; }
    QPlainTextEdit *reportText() const { return m_report; }
    // Options of the reading process, for tests.
    void setReaderOptions(const ReaderProcessOptions &options) { m_readerOptions = options; }

    // Moves the league in as the fields say (what "Übernehmen" does).
    void migrate();
    // Calculates every season of the new league (what "Berechnung für alle Saisons" does).
    void calculateAll();

private:
    void showReport(const MigrationReport &report);
    QString databasePath() const;

    QLineEdit *m_file;
    QLineEdit *m_target;
    QCheckBox *m_cleanNames;
    QProgressBar *m_progress;
    QLabel *m_message;
    QPlainTextEdit *m_report;
    QPushButton *m_start;
    QPushButton *m_calculate;
    QPushButton *m_open;
    QPushButton *m_cancel;
    QString m_folder;
    ReaderProcessOptions m_readerOptions;
};

} // namespace orbisk::app

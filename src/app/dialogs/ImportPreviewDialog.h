#pragma once

#include "grid/Grid.h"
#include "import/ImportPreview.h"
#include "widgets/SelectionState.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace orbisk::app {

class GridWidget;

// "Import – Vorschau": what an import would change, before it replaces the season. The summary
// on top, the season's grid with the changed cells marked and its legend, the warnings; then
// "Übernehmen" (accepts) and "Abbrechen" (rejects). The dialog itself changes nothing.
class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    explicit ImportPreviewDialog(const ImportPreview &preview, QWidget *parent = nullptr);

    const Grid &grid() const { return m_grid; }
    GridWidget *gridWidget() const { return m_gridWidget; }
    QLabel *summaryLabel() const { return m_summary; }
    QListWidget *warningList() const { return m_warnings; }
    QPushButton *acceptButton() const { return m_accept; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    Grid m_grid;
    SelectionState m_selection; // nobody is selected in the preview
    QLabel *m_summary;
    GridWidget *m_gridWidget;
    QListWidget *m_warnings;
    QPushButton *m_accept;
    QPushButton *m_cancel;
};

} // namespace orbisk::app

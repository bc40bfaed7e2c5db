#pragma once

#include "store/Datenmodul.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

namespace orbisk::app {

struct StartOptions {
    QString leagueDir;         // --league, default the current folder
    QString database;          // --database, default <league>/database/orbisk.db
    bool importSwitch = false; // -import or /import in any letter case
    static StartOptions fromArguments(const QStringList &arguments);
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(const StartOptions &options, QWidget *parent = nullptr);
    ~MainWindow() override;

private:
    StartOptions m_options;
    std::unique_ptr<TDatenmodul1> m_store;
};

} // namespace orbisk::app

#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace orbisk::app {

// The "Saison" menu: one entry per season table, captioned "2004/05", with the year as data,
// after the entries of the views the menu holds, which stay.
class SeasonMenu : public QObject {
    Q_OBJECT
public:
    explicit SeasonMenu(QMenu *menu, QObject *parent = nullptr);

    // From the table list in catalogue order: names that are not season years are skipped; the
    // entry made from the very first name is ticked.
    void build(const QStringList &tables);
    // Removes every season entry, before the menu is built again from changed data.
    void clear();
    // UncheckSeasonMenu.
    void uncheckAll();
    // The season entries.
    QList<QAction *> entries() const;
    QAction *entryOf(int year) const;

signals:
    void picked(QAction *entry, int year);

private:
    QMenu *m_menu;
    QList<QAction *> m_entries;
};

} // namespace orbisk::app

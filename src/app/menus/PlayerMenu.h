#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

namespace orbisk::app {

// The "Spieler" menu: one entry per player, in the order of the player list. It is also the
// registry in which a grid finds a player by the name it shows: the entry's object name is
// PlayerMenuKey(name), looked up without regard to case.
class PlayerMenu : public QObject {
    Q_OBJECT
public:
    explicit PlayerMenu(QMenu *menu, QObject *parent = nullptr);

    // BuildPlayerMenu: one entry per name, in order.
    void build(const QStringList &names);
    // Removes every entry, before the menu is built again from changed data.
    void clear();
    // UncheckPlayerMenu.
    void uncheckAll();
    // The entry of a displayed name, or null. Two names with the same key are told apart by
    // the name itself.
    QAction *find(const QString &name) const;
    // Clears every tick and ticks the entry of `name`, if there is one.
    void tick(const QString &name);

    QList<QAction *> entries() const;
    static QString nameOf(const QAction *entry);

signals:
    // PlayerMenuClick: an entry was picked.
    void picked(const QString &name);

private:
    QMenu *m_menu;
};

} // namespace orbisk::app

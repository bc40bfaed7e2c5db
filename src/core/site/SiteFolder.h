#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace orbisk {

// The folder a web site is written to, replaced only when the new site is complete: the files
// go into a new folder beside it, and commit() puts that folder in its place (on Linux in one
// step, elsewhere by two renames). Until then, and whenever writing fails, the old site stays
// as it was and the new folder is removed.
class SiteFolder {
public:
    // The file that marks a folder as a site written here: such a folder may be replaced.
    static QString markerName();

    // Checks `target` before anything is written: it must not be the league folder or hold it,
    // and an existing folder must be empty or a site written here (anything else could be a
    // folder of the user's that replacing would lose). Error(File) otherwise.
    SiteFolder(const QString &target, const QString &leagueDir);
    ~SiteFolder();
    SiteFolder(const SiteFolder &) = delete;
    SiteFolder &operator=(const SiteFolder &) = delete;

    // The target's absolute path.
    const QString &target() const { return m_target; }
    // Writes a file below the new folder; `relative` is a plain relative path.
    void write(const QString &relative, const QByteArray &data);
    // Copies a file into the new folder.
    void copy(const QString &source, const QString &relative);
    // Puts the new folder in the target's place.
    void commit();

private:
    QString pathOf(const QString &relative) const;
    QString m_target;
    std::unique_ptr<QTemporaryDir> m_new;
};

} // namespace orbisk

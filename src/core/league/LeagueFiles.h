#pragma once

#include <QString>

namespace orbisk {

// The league's picture folders are spelled in mixed case by its data ("bilder", "Bilder",
// "Spieler"); on a case-sensitive file system a file is found whatever the case of each part.
//
// `relative` is slash-separated below `leagueDir`. Each part is taken as written when that
// leads to the file, else any entry that equals it without regard to case. Returns the path as
// it stands on disk, relative to `leagueDir`, or an empty text when there is no such file.
// "." and ".." parts find nothing.
QString findLeagueFile(const QString &leagueDir, const QString &relative);

// True when `name` can stand as one file name in a folder: not empty, not "." or "..", and
// without "/", "\" or a NUL. Names from the database become part of a picture path only then.
bool isPlainFileName(const QString &name);

// A picture `fileName` in `folder` below the league folder (see findLeagueFile); empty when
// the file is missing or `fileName` is no plain file name.
QString findLeaguePicture(const QString &leagueDir, const QString &folder, const QString &fileName);

} // namespace orbisk

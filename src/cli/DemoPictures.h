#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace orbisk::cli {

// Simple generated placeholder pictures for a demo league, in the folders the program reads.
void WriteDemoPictures(const QString &leagueDir, const QStringList &members,
                       const std::vector<int> &years);

} // namespace orbisk::cli

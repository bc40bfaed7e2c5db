#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace orbisk {

// Simple generated placeholder pictures for a demo league, in the folders the program reads:
// member photos, trend arrows, winners, the Weltherrschaft holders (year, name) and the trophy.
void WriteDemoPictures(const QString &leagueDir, const QStringList &members,
                       const std::vector<int> &years,
                       const std::vector<std::pair<int, QString>> &weltherrschaft);

} // namespace orbisk

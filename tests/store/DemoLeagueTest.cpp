/*
 * Creates demo leagues in a new database inside a temporary folder and checks them through the
 * store. One test writes the newest season out as CSV, imports it back and compares the season
 * model from before the import with the one after it. The other takes the title holders and trophy
 * makers that the generator reports and looks them up in the store and the member list.
 */
#include "demo/DemoLeague.h"
#include "TestLeague.h"
#include "import/SeasonImport.h"
#include "season/LoadSeason.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace orbisk;

// The demo's workbook is the newest season played further: importing it keeps every stored
// match day and adds the new ones.
TEST(DemoLeague, WorkbookContinuesTheNewestSeason)
{
    QTemporaryDir dir;
    auto store = TDatenmodul1::open(dir.filePath(QStringLiteral("orbisk.db")),
                                    TDatenmodul1::OpenMode::Create);
    // Two seasons give one finished year, 2019, and one still running, 2020, which stands at match
    // day 14.
    DemoOptions options;
    options.seasons = 2;
    options.players = 8;
    const DemoLeague league = CreateDemoLeague(*store, options);
    EXPECT_EQ(league.years, (std::vector<int>{2019, 2020}));
    EXPECT_EQ(league.finished, std::vector<int>{2019});

    const SeasonModel before = LoadSeason(*store, 2020);
    EXPECT_EQ(before.LastMatchday, 14);
    const QString path = dir.filePath(QStringLiteral("kicker2020.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DemoWorkbookCsv(*store, 2020, 20, 7).toUtf8());
    // Closing flushes the buffered text, so the import, which opens the file by its path, finds
    // all of it.
    file.close();

    NoProgress progress;
    importSeason(*store, QStringLiteral("2020"), path, progress);
    const SeasonModel after = LoadSeason(*store, 2020);
    EXPECT_EQ(after.LastMatchday, 20);
    // The loop below uses one row index for both models, so a different row count has to end the
    // test here.
    ASSERT_EQ(after.SeasonRows, before.SeasonRows);
    for (int row = 0; row < after.SeasonRows; ++row) {
        EXPECT_EQ(after.playerNumber(row), before.playerNumber(row));
        // Equal totals at day 14 show that the stored days kept their sum; the changed total at
        // day 20 shows that new days brought points.
        EXPECT_EQ(after.runningTotal(row, 14), before.runningTotal(row, 14));
        EXPECT_NE(after.runningTotal(row, 20), before.runningTotal(row, 20));
    }
}

// Every honours page has something to show: Weltherrschaft holders (both contenders and one
// other) in the finished seasons, and trophy makers who are members with photos.
TEST(DemoLeague, HonoursHaveHoldersAndMakers)
{
    QTemporaryDir dir;
    auto store = TDatenmodul1::open(dir.filePath(QStringLiteral("orbisk.db")),
                                    TDatenmodul1::OpenMode::Create);
    DemoOptions options;
    options.seasons = 4;
    options.players = 8;
    const DemoLeague league = CreateDemoLeague(*store, options);
    const std::vector<std::pair<int, QString>> holders = {
        {2019, kDemoFirstContender}, {2020, kDemoSecondContender}, {2021, league.members.front()}};
    EXPECT_EQ(league.weltherrschaft, holders);
    for (const auto &[year, holder] : holders)
        EXPECT_EQ(store->PlayerDisplayName(store->ReadWeltherrschaft(QString::number(year))),
                  holder);
    EXPECT_EQ(store->ReadWeltherrschaft(QStringLiteral("2022")), 0); // still running
    for (const QString &maker : DemoHonoursSettings(league).trophyPeople)
        EXPECT_TRUE(league.members.contains(maker)) << maker.toStdString();
}

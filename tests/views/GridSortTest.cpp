/*
 * Pins down how a grid is sorted by one column: which texts count as integers, how two keys
 * compare, and what happens to rows, colours and header. Most of the sorting tests use keyGrid,
 * whose second column records where each row started, so a reordering can be read back from the
 * grid itself. Direction is the surprising part: integers ascend when descending is false, but
 * texts run from A to Z when it is true. The last test applies the same sort to season grids built
 * by the views.
 */
#include "ViewFixtures.h"

#include "grid/GridSort.h"

#include <gtest/gtest.h>

using namespace orbisk;
using namespace orbisk::test;

namespace {

// A grid with a header row and one data row per key: column 0 the key, column 1 the row's
// starting position, coloured by position so that colours can be seen to move along.
Grid keyGrid(const QStringList &keys)
{
    Grid grid;
    grid.rows.push_back({GridCell{QStringLiteral("Kopf")}, GridCell{QStringLiteral("#")}});
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Positions count from 1 and so equal the row's index, as the header takes row 0.
        GridCell position{QString::number(i + 1), PaletteColour(static_cast<int>(i) + 1),
                          colours::clAqua()};
        grid.rows.push_back({GridCell{keys[i]}, position});
    }
    return grid;
}

QStringList keysOf(const Grid &grid)
{
    return columnTexts(grid, 0);
}

// Returns the keys below the header after sorting, and checks in passing that the header row
// stayed on top.
QStringList sorted(const QStringList &keys, bool descending)
{
    Grid grid = keyGrid(keys);
    SortGridRows(grid, 0, descending);
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("Kopf"));
    return keysOf(grid);
}

QStringList list(std::initializer_list<const char *> texts)
{
    QStringList result;
    // The literals hold UTF-8, which names such as Ärne need to arrive intact.
    for (const char *text : texts)
        result << QString::fromUtf8(text);
    return result;
}

} // namespace

TEST(GridSort, IntegerKeys)
{
    struct Case {
        const char *key;
        std::optional<qint32> value;
    };
    // Leading blanks and a sign are accepted, while a trailing blank or one after the sign makes
    // the key a text. So does a value outside 32 bits: 2147483647 is still a number, 2147483648 no
    // longer. The smallest value is written as a subtraction because 2147483648 does not fit an
    // int literal.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+7", 7},
        {" 987", 987},
        {"   5", 5},
        {"0", 0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"5 ", std::nullopt},
        {"3,5", std::nullopt},
        {"-", std::nullopt},
        {"1e3", std::nullopt},
        {"Anna", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$1F", std::nullopt},
        {"- 3", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SortKeyInteger(QString::fromUtf8(c.key)), c.value) << c.key;
}

TEST(GridSort, CompareSortKeys)
{
    struct Case {
        const char *a;
        const char *b;
        int result;
    };
    // The result is exactly -1, 0 or 1, with -1 putting the first key in front when sorting
    // ascending. Integers compare by value, so 007 equals 7, and come before texts. Texts compare
    // in reverse, so "a" against "b" gives 1. "3,5" and "12,0" are texts too: 3 follows 1 in the
    // alphabet, which reversed gives -1.
    const Case cases[] = {
        {"5", "12", -1},     {"12", "5", 1},       {"7", "7", 0},       {" 987", "1002", -1},
        {"-3", "0", -1},     {"007", "7", 0},      {"a", "b", 1},       {"b", "a", -1},
        {"Anna", "Anna", 0}, {"Ärne", "Bernd", 1}, {"Zoe", "Ärne", -1}, {"", "a", 1},
        {"3,5", "12,0", -1}, {"12", "Anna", -1},   {"Anna", "12", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(CompareSortKeys(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.result);
    }
    // Case-sensitive: names differing in case only are not equal.
    EXPECT_NE(CompareSortKeys(QStringLiteral("anna"), QStringLiteral("Anna")), 0);
}

TEST(GridSort, OrdersOfIntegerAndTextColumns)
{
    struct Case {
        QStringList keys;
        bool descending;
        QStringList order;
    };
    const Case cases[] = {
        {list({"12", "5", "30"}), false, list({"5", "12", "30"})},
        {list({"12", "5", "30"}), true, list({"30", "12", "5"})},
        {list({"-3", "0"}), true, list({"0", "-3"})},
        {list({"1002", " 987"}), false, list({" 987", "1002"})},
        {list({"b", "a", "c"}), true, list({"a", "b", "c"})},
        {list({"b", "a", "c"}), false, list({"c", "b", "a"})},
        {list({"Zoe Xu", "Ärne Bo", "Anna Berg", "Bernd Alt"}), true,
         list({"Anna Berg", "Ärne Bo", "Bernd Alt", "Zoe Xu"})},
        {list({"Name   \\   Spieltag"}), true, list({"Name   \\   Spieltag"})},
        {list({"10", "9", "x", "100"}), false, list({"9", "10", "100", "x"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(sorted(c.keys, c.descending), c.order);
    }
}

TEST(GridSort, RowsMoveWholeAndTiesKeepTheirOrder)
{
    // In the returned list, entry i is the old index of the row now at i. The 90 started in row 4
    // and the 70 in row 2, hence 0, 4, 2 at the front.
    Grid grid = keyGrid(list({"40", "70", "40", "90", "40"}));
    // Where each row came from, the header included.
    EXPECT_EQ(SortGridRows(grid, 0, true), (std::vector<int>{0, 4, 2, 1, 3, 5}));
    EXPECT_EQ(keysOf(grid), list({"90", "70", "40", "40", "40"}));
    // The three 40s stay in the order 1, 3, 5 although the sort is descending; sorting ascending
    // and then reversing the rows would give 5, 3, 1.
    EXPECT_EQ(columnTexts(grid, 1), list({"4", "2", "1", "3", "5"}));
    // Each cell keeps its colours: position 4 was painted with palette colour 4.
    EXPECT_EQ(grid.cell(1, 1).colour, PaletteColour(4));
    EXPECT_EQ(grid.cell(1, 1).selectedColour, colours::clAqua());

    // Starts from the grid as sorted above, not from the original order.
    SortGridRows(grid, 0, false);
    EXPECT_EQ(columnTexts(grid, 1), list({"1", "3", "5", "2", "4"}));

    // By the other column: back to the starting order.
    SortGridRows(grid, 1, false);
    EXPECT_EQ(keysOf(grid), list({"40", "70", "40", "90", "40"}));
}

TEST(GridSort, LeavesGridsWithoutDataRowsAndBadColumnsAlone)
{
    // With only a header there is nothing to move, and the list still has its one entry for row 0.
    Grid empty = keyGrid({});
    EXPECT_EQ(SortGridRows(empty, 0, true), std::vector<int>{0});
    EXPECT_EQ(empty.rowCount(), 1);

    // A descending sort of these texts would put "a" first, so an unchanged order shows that
    // columns -1 and 7 were ignored.
    Grid grid = keyGrid(list({"b", "a"}));
    EXPECT_EQ(SortGridRows(grid, -1, true), (std::vector<int>{0, 1, 2}));
    SortGridRows(grid, 7, true);
    EXPECT_EQ(keysOf(grid), list({"b", "a"}));
}

TEST(GridSort, SeasonGridByAMatchDay)
{
    // A header click on match day 2 of Grid_Punkte: highest total first, names along.
    const MemorySeason season({{QStringLiteral("A"), {10, 5}},
                               {QStringLiteral("B"), {1, 50}},
                               {QStringLiteral("C"), {-3, 0}}});
    Grid grid = season.build(SeasonView::Punkte).grids.front();
    SortGridRows(grid, 2, true);
    EXPECT_EQ(columnTexts(grid, 0), list({"B", "A", "C"}));
    // The cells hold running totals: B has 1 + 50 = 51, A 10 + 5 = 15 and C -3 + 0 = -3. Column 0
    // holds the names, so match day 2 is column 2.
    EXPECT_EQ(columnTexts(grid, 2), list({"51", "15", "-3"}));
    // Row 1 is now B and row 3 is C, so the colours must belong to their totals and not to the row
    // number.
    EXPECT_EQ(grid.cell(2, 1).colour.name(), QStringLiteral("clLime"));
    EXPECT_EQ(grid.cell(2, 3).colour.name(), QStringLiteral("clRed"));
    // Rank grids click ascending: rank 1 first.
    Grid ranks = season.build(SeasonView::PunktePlatz).grids.front();
    // After match day 1 the totals are 10, 1 and -3, which ranks A, B, C.
    SortGridRows(ranks, 1, false);
    EXPECT_EQ(columnTexts(ranks, 0), list({"A", "B", "C"}));
    // The corner cell of a rank grid: names Z to A.
    SortGridRows(ranks, 0, false);
    EXPECT_EQ(columnTexts(ranks, 0), list({"C", "B", "A"}));
}

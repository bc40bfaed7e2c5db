/*
 * Imports one season from a workbook into the database in two stages. readSeasonImport turns the
 * worksheet into a plan of checked rows and only reads the store; writeSeasonImport stores such a
 * plan in one transaction. Both build their own PlayerDirectory, a snapshot of the known players
 * that serves the limit check and, when writing, also hands out the player numbers. importSeason
 * runs the two in order, so a workbook that is refused never opens a transaction.
 */
#include "import/SeasonImport.h"

#include "Error.h"
#include "PlayerLimit.h"
#include "SeasonYear.h"
#include "Types.h"
#include "import/ReaderProcess.h"
#include "import/WorkbookReader.h"
#include "store/Datenmodul.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace orbisk {
namespace {

const QString kSheetName = QStringLiteral("Tagespunkte");
constexpr int kFirstPlayerRow = 2;
constexpr int kFirstPointsColumn = 2;

// A cell's text as a whole number, the way the season's points are read; nullopt otherwise.
std::optional<qint64> wholeNumber(const QString &text)
{
    // The caller sees three outcomes: nullopt for text that is no whole number, the value itself,
    // or the smallest or largest 64-bit number for one too large to hold. The last makes
    // readPlayerRows raise its range error instead of quietly storing 0.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Whole numbers from 1e15 on come as "1e+15" (numberCellText): whole, and far out of range.
    static const QRegularExpression exponent(
        QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?[eE][+-]?[0-9]+$"));
    if (exponent.match(trimmed).hasMatch()) {
        const double value = trimmed.toDouble();
        // "1e+3" and "2.5e-3" end here as no whole number, while "1.5e+20" goes on and becomes the
        // largest 64-bit value.
        if (std::fabs(value) < 1e15)
            return std::nullopt;
        return value < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
    }
    qsizetype i = (trimmed[0] == u'-' || trimmed[0] == u'+') ? 1 : 0;
    if (i == trimmed.size())
        return std::nullopt;
    for (qsizetype k = i; k < trimmed.size(); ++k) {
        // Only ASCII digits pass, so "12.5" and "1 000" are refused here. After this loop the
        // conversion can fail only by overflow, which the return below relies on.
        if (trimmed[k] < u'0' || trimmed[k] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = trimmed.toLongLong(&ok);
    // More digits than 64 bits hold is still a whole number, just far out of range.
    return ok ? value
              : (trimmed[0] == u'-' ? std::numeric_limits<qint64>::min()
                                    : std::numeric_limits<qint64>::max());
}

// Every player row, read and checked before the database is touched.
std::vector<ImportRow> readPlayerRows(const QString &path, const Worksheet &sheet)
{
    std::vector<ImportRow> rows;
    // The first empty name cell ends the list, so rows below a gap in column 1 are ignored.
    for (int r = kFirstPlayerRow; !sheet.cell(r, 1).isEmpty(); ++r) {
        if (static_cast<int>(rows.size()) == kMaxPlayers)
            throw Error(Error::Kind::Input,
                        QStringLiteral("Die Arbeitsmappe \"%1\" hat mehr als %2 Spielerzeilen "
                                       "(Zelle %3 ist nicht leer); mehr Spieler fasst die Liga "
                                       "nicht.")
                            .arg(path, QString::number(kMaxPlayers), cellName(r, 1)));
        ImportRow row{sheet.cell(r, 1), TArrayOfInteger(kMatchdays, 0), 0};
        if (const std::optional<QString> problem = PlayerNameProblem(row.name))
            throw Error(Error::Kind::Input,
                        QStringLiteral("Die Arbeitsmappe \"%1\", Zelle %2: der Name %3.")
                            .arg(path, cellName(r, 1), *problem));
        for (int day = 1; day <= kMatchdays; ++day) {
            const int column = kFirstPointsColumn + day - 1;
            const QString text = sheet.cell(r, column);
            // The first empty cell ends the player's row, while a cell that is no whole number
            // still counts as a match day. The cells 5, "-", 7, empty, 9 give the points 5, 0, 7
            // and matchdays 3; the 9 is not read.
            if (text.isEmpty())
                break;
            row.matchdays = day;
            const std::optional<qint64> value = wholeNumber(text);
            if (!value)
                continue; // "-" or 12.5: the match day stores 0
            // Compared as 64-bit values before the cast below narrows them, so the saturated
            // results of wholeNumber are caught here too.
            if (*value < std::numeric_limits<qint16>::min() ||
                *value > std::numeric_limits<qint16>::max())
                throw Error::range(QStringLiteral("Arbeitsmappe \"%1\", Zelle %2: %3 Punkte "
                                                  "liegen außerhalb von -32768 bis 32767.")
                                       .arg(path, cellName(r, column), text.trimmed().left(40)));
            row.points[static_cast<std::size_t>(day - 1)] = static_cast<qint32>(*value);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The players of the rows by name, looked up in memory; names the database does not know yet
// get the numbers the store gives them when they are added.
class PlayerDirectory {
public:
    explicit PlayerDirectory(TDatenmodul1 &store)
        : m_store(store), m_numbers(store.PlayerNumbersByName()), m_count(store.PlayerRowCount())
    {
    }

    // How many players the league would have after adding the rows' unknown names.
    int countWith(const std::vector<ImportRow> &rows) const
    {
        // A new name on several rows counts once, as findOrAdd adds it once: 50 stored players and
        // the rows A (known), B and B (new) give 51.
        std::set<PlayerName> unknown;
        for (const ImportRow &row : rows) {
            const PlayerName name = SplitPlayerName(row.name);
            if (!m_numbers.contains(name))
                unknown.insert(name);
        }
        return m_count + static_cast<int>(unknown.size());
    }

    // The calculation and the desktop program take at most kMaxPlayers players: a plan that
    // would pass the limit is refused.
    void checkLimit(const SeasonImportPlan &plan) const
    {
        const int playerCount = countWith(plan.rows);
        if (playerCount > kMaxPlayers)
            throw Error(Error::Kind::Input,
                        QStringLiteral("Mit den neuen Spielern der Arbeitsmappe \"%1\" hätte die "
                                       "Liga %2 Spieler, höchstens %3 sind möglich; die Saison %4 "
                                       "bleibt unverändert.")
                            .arg(plan.workbook, QString::number(playerCount),
                                 QString::number(kMaxPlayers), plan.season));
    }

    // The player's number; true in `added` when he was added now.
    int findOrAdd(const QString &name, bool &added)
    {
        const PlayerName key = SplitPlayerName(name);
        const auto found = m_numbers.find(key);
        added = found == m_numbers.end();
        if (!added)
            return found->second;
        const int number = m_store.AddPlayer(name);
        // Remembered at once, so a later row with the same name gets this number instead of a
        // second player.
        m_numbers.emplace(key, number);
        return number;
    }

private:
    TDatenmodul1 &m_store;
    std::map<PlayerName, int> m_numbers;
    // Taken at construction and not raised by findOrAdd, although that extends m_numbers. A count
    // made after players were added would be too low, so checkLimit belongs before the first
    // findOrAdd.
    int m_count;
};

} // namespace

SeasonImportPlan readSeasonImport(TDatenmodul1 &store, const QString &yearText,
                                  const QString &workbookPath, const ReaderProcessOptions &reader)
{
    SeasonImportPlan plan;
    plan.year = parseSeasonYear(yearText);
    plan.season = seasonName(plan.year);
    plan.workbook = workbookPath;

    const Worksheet sheet = readWorksheet(workbookPath, kSheetName, reader);
    plan.rows = readPlayerRows(workbookPath, sheet);
    if (plan.rows.empty())
        throw Error(
            Error::Kind::Input,
            QStringLiteral("Die Arbeitsmappe \"%1\" enthält im Tabellenblatt \"%2\" keine "
                           "Spielerzeile (Zelle A%3 ist leer); die Saison %4 bleibt "
                           "unverändert.")
                .arg(workbookPath, kSheetName, QString::number(kFirstPlayerRow), plan.season));
    PlayerDirectory(store).checkLimit(plan);
    return plan;
}

SeasonImportResult writeSeasonImport(TDatenmodul1 &store, const SeasonImportPlan &plan,
                                     Progress &progress)
{
    // A plan can also be filled by a caller; without rows, lastMatchday() would call back() on an
    // empty vector, which is undefined.
    if (plan.rows.empty())
        throw Error(Error::Kind::Input,
                    QStringLiteral("Die Arbeitsmappe \"%1\" enthält keine Spielerzeile; die "
                                   "Saison %2 bleibt unverändert.")
                        .arg(plan.workbook, plan.season));
    SeasonImportResult result;
    result.season = seasonName(plan.year);

    // The progress display ends also when the import fails.
    struct ProgressScope {
        Progress &progress;
        ~ProgressScope() { progress.finish(); }
    } scope{progress};
    // One step for creating the table and one for each row: 20 rows make 21 steps.
    progress.start(static_cast<int>(plan.rows.size()) + 1,
                   QStringLiteral("Import der Saison %1").arg(result.season));

    // Declared after scope and so destroyed before it: when a step throws, the transaction is
    // closed first and the display ends afterwards.
    TDatenmodul1::Transaction transaction(store);
    PlayerDirectory players(store);
    // findOrAdd applies no limit of its own, so this check has to come before the loop.
    players.checkLimit(plan);
    store.CreateSeasonTable(result.season);
    progress.advance();
    for (const ImportRow &row : plan.rows) {
        bool added = false;
        const int spielerNr = players.findOrAdd(row.name, added);
        result.newPlayers += added ? 1 : 0;
        store.InsertSeasonRow(spielerNr, row.points, result.season, row.matchdays);
        progress.advance();
    }
    result.rows = static_cast<int>(plan.rows.size());
    result.lastMatchday = plan.lastMatchday();
    // Stored before the commit, so that the season's rows and its last match day take effect
    // together.
    store.StoreLastMatchday(result.season, result.lastMatchday);
    transaction.commit();
    return result;
}

SeasonImportResult importSeason(TDatenmodul1 &store, const QString &yearText,
                                const QString &workbookPath, Progress &progress,
                                const ReaderProcessOptions &reader)
{
    // The plan is complete before the call is made, so the reader has ended and the rows are
    // checked before the progress display starts or the transaction opens.
    return writeSeasonImport(store, readSeasonImport(store, yearText, workbookPath, reader),
                             progress);
}

} // namespace orbisk

// What an import would change: the workbook's rows matched with the stored season's.
#include "import/ImportPreview.h"

#include "Checked.h"
#include "SeasonYear.h"
#include "grid/NamedRows.h"
#include "store/Datenmodul.h"

#include <deque>
#include <map>

namespace orbisk {
namespace {

// A name as the league's members would read it: letter case and blanks do not count.
QString looseName(const QString &name)
{
    // "Max Muster" and "maxmuster" give the same result, so it serves only for comparing and never
    // for display.
    QString loose;
    loose.reserve(name.size());
    for (const QChar c : name) {
        if (!c.isSpace())
            loose += c;
    }
    return loose.toCaseFolded();
}

// The positions of `values` that lie outside one longest strictly increasing run (patience
// sorting): the fewest rows that, moved, explain the new order.
std::vector<bool> outsideLongestRun(const std::vector<int> &values)
{
    // For the values 2, 3, 1 the tails end as the indices of 1 and 3. The walk back from 3 goes
    // through `previous` to 2, so only the last position lies outside.
    std::vector<int> tails;                       // index of the smallest tail per run length
    std::vector<int> previous(values.size(), -1); // the run's element before each one
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        const int v = values[static_cast<std::size_t>(i)];
        const auto at = std::lower_bound(tails.begin(), tails.end(), v, [&](int tail, int value) {
            return values[static_cast<std::size_t>(tail)] < value;
        });
        // The tail one run length shorter is smaller than v, so it is the element v follows. It
        // has to be noted now, since a later value may replace that tail.
        if (at != tails.begin())
            previous[static_cast<std::size_t>(i)] = *(at - 1);
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> outside(values.size(), true);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0;
         i = previous[static_cast<std::size_t>(i)])
        outside[static_cast<std::size_t>(i)] = false;
    return outside;
}

int storedPoints(qint64 value)
{
    return checkedNarrow<qint32>(value, "Punkte");
}

// Fills preview.rows in three steps: the workbook's rows, each paired with a stored row where
// there is one; the stored rows left over, as missing; then the moved flags of the kept rows. It
// needs seasonExists and both last match days set beforehand, because they decide what is read and
// how many days are copied.
void matchRows(TDatenmodul1 &store, const SeasonImportPlan &plan, const PlayerNames &names,
               ImportPreview &preview)
{
    // Stays empty for a season without a table, which makes every workbook row a new one.
    std::vector<SeasonTableRow> stored;
    if (preview.seasonExists)
        stored = store.ReadSeasonTable(plan.season);
    const std::map<PlayerName, int> numbers = store.PlayerNumbersByName();

    // A player may hold several rows: the k-th in the workbook is his k-th stored one.
    std::map<int, std::deque<int>> storedRowsOf;
    // Indices go in ascending, so each queue holds a player's rows in stored order. With rows at
    // indices 2 and 5, his first workbook row takes 2, his second 5, and a third finds the queue
    // empty and is new.
    for (int i = 0; i < static_cast<int>(stored.size()); ++i)
        storedRowsOf[checkedNarrow<qint32>(stored[static_cast<std::size_t>(i)].spielerNr,
                                           "Spielernr")]
            .push_back(i);
    std::vector<bool> matched(stored.size(), false);

    // Copies the stored points up to the old last match day; the days after it keep the 0 they
    // start with. The index counts from 0, storedRow from 1.
    const auto fillStored = [&](PreviewRow &row, int index) {
        const SeasonTableRow &source = stored[static_cast<std::size_t>(index)];
        row.storedRow = index + 1;
        for (int d = 0; d < preview.lastMatchdayBefore; ++d)
            row.stored[static_cast<std::size_t>(d)] =
                storedPoints(source.points[static_cast<std::size_t>(d)]);
    };

    for (int i = 0; i < static_cast<int>(plan.rows.size()); ++i) {
        const ImportRow &source = plan.rows[static_cast<std::size_t>(i)];
        PreviewRow row;
        row.name = source.name;
        row.importedRow = i + 1;
        const auto number = numbers.find(SplitPlayerName(source.name));
        // 0 marks a name the store does not know. addWarnings relies on it to look for similar
        // names.
        row.spielerNr = number == numbers.end() ? 0 : number->second;
        for (int d = 0; d < preview.lastMatchdayAfter; ++d)
            row.imported[static_cast<std::size_t>(d)] = source.points[static_cast<std::size_t>(d)];
        const auto rowsOf = storedRowsOf.find(row.spielerNr);
        // An unknown name has the number 0 and must not be paired with a stored row that happens
        // to carry 0.
        if (row.spielerNr != 0 && rowsOf != storedRowsOf.end() && !rowsOf->second.empty()) {
            const int index = rowsOf->second.front();
            rowsOf->second.pop_front();
            matched[static_cast<std::size_t>(index)] = true;
            fillStored(row, index);
            // Only days that both sides have can be corrections. With last match days 10 before
            // and 12 after, days 1 to 10 are compared, while 11 and 12 count as new match days;
            // days that drop out get a warning of their own.
            for (int d = 1; d <= std::min(preview.lastMatchdayBefore, preview.lastMatchdayAfter);
                 ++d) {
                const int before = row.stored[static_cast<std::size_t>(d - 1)];
                const int after = row.imported[static_cast<std::size_t>(d - 1)];
                if (before != after)
                    row.corrections.push_back({d, before, after});
            }
        } else {
            // This also takes in a player the store knows who has no row in this season, or none
            // left; his number is then not 0.
            row.kind = PreviewRowKind::New;
        }
        preview.rows.push_back(std::move(row));
    }
    // What no workbook row claimed is dropped by the import. These rows come after all workbook
    // rows, in stored order, with importedRow left at 0.
    for (int i = 0; i < static_cast<int>(stored.size()); ++i) {
        if (matched[static_cast<std::size_t>(i)])
            continue;
        PreviewRow row;
        row.kind = PreviewRowKind::Missing;
        row.spielerNr =
            checkedNarrow<qint32>(stored[static_cast<std::size_t>(i)].spielerNr, "Spielernr");
        row.name = PlayerNameOf(names, row.spielerNr);
        if (row.name.isEmpty())
            row.name = QStringLiteral("Spieler Nr. %1").arg(row.spielerNr);
        // The points are kept so that the preview can show what is lost.
        fillStored(row, i);
        preview.rows.push_back(std::move(row));
    }

    // Kept rows in workbook order, by their stored position.
    std::vector<PreviewRow *> kept;
    std::vector<int> storedOrder;
    // Pointers into preview.rows hold only while nothing is added to it, so this has to follow
    // both loops above. New and missing rows stay out, as they have a place on one side only.
    for (PreviewRow &row : preview.rows) {
        if (row.kind == PreviewRowKind::Kept) {
            kept.push_back(&row);
            storedOrder.push_back(row.storedRow);
        }
    }
    // Stored positions 1, 4, 2, 3 in workbook order leave only the row with 4 marked as moved. A
    // dropped row does not make the others moved: 2, 3 is still increasing.
    const std::vector<bool> moved = outsideLongestRun(storedOrder);
    for (std::size_t k = 0; k < kept.size(); ++k)
        kept[k]->moved = moved[k];
}

// Turns the finished rows into warnings and decides whether the statistics need a new calculation.
// The other warnings are gathered in a list of their own, because the one about calculated days
// comes first but is known only after all rows have been seen.
void addWarnings(const PlayerNames &names, ImportPreview &preview)
{
    const QString caption = seasonCaption(preview.year);
    const int calculated = preview.calculatedMatchday;
    // Losing a calculated day is a change by itself, even if no row has a correction.
    bool calculatedChange = calculated > 0 && preview.lastMatchdayAfter < calculated;
    std::vector<ImportWarning> others;
    for (const PreviewRow &row : preview.rows) {
        if (row.kind == PreviewRowKind::Missing) {
            calculatedChange = calculatedChange || calculated > 0;
            // The arg() with several strings fills all places in one pass, so a "%2" within a name
            // is not replaced.
            others.push_back({ImportWarningKind::PlayerMissing,
                              QStringLiteral("„%1“ fehlt in der Arbeitsmappe: die Zeile %2 der "
                                             "Saison %3 entfällt mit ihren Punkten.")
                                  .arg(row.name, QString::number(row.storedRow), caption)});
        } else if (row.kind == PreviewRowKind::New) {
            // A new row counts as a change to the calculated days whatever its points are, as a
            // missing one does.
            calculatedChange = calculatedChange || calculated > 0;
        } else {
            // Match days start at 1, so with `calculated` at 0 no correction passes. A kept row
            // that has merely moved does not ask for a calculation.
            for (const PointsCorrection &c : row.corrections)
                calculatedChange = calculatedChange || c.matchday <= calculated;
        }
    }
    // From 12 down to 10, the text names match days 11 to 12 as dropped.
    if (preview.lastMatchdayAfter < preview.lastMatchdayBefore)
        others.push_back({ImportWarningKind::LastMatchdayDown,
                          QStringLiteral("Der letzte Spieltag sinkt von %1 auf %2: die Punkte "
                                         "der Spieltage %3 bis %1 entfallen.")
                              .arg(QString::number(preview.lastMatchdayBefore),
                                   QString::number(preview.lastMatchdayAfter),
                                   QString::number(preview.lastMatchdayAfter + 1))});

    // A name the league does not know that a known one matches but for case and blanks is
    // most likely a typo; imported as it stands, it makes a second player.
    std::map<QString, QString> known;
    // Starts at 1 because 0 stands for an unknown player. If two known names fold to the same
    // text, emplace keeps the one with the lower number.
    for (std::size_t nr = 1; nr < names.size(); ++nr) {
        if (!names[nr].isEmpty())
            known.emplace(looseName(names[nr]), names[nr]);
    }
    for (const PreviewRow &row : preview.rows) {
        // Leaves just the new rows with an unknown name, since a kept row always has a number.
        if (row.kind == PreviewRowKind::Missing || row.spielerNr != 0)
            continue;
        const auto like = known.find(looseName(row.name));
        if (like == known.end())
            continue;
        // The first imported row is named as cell A2, hence the + 1.
        others.push_back(
            {ImportWarningKind::NameLikeStored,
             QStringLiteral("„%1“ (Zelle A%2) unterscheidet sich von „%3“ nur in "
                            "Groß- und Kleinschreibung oder Leerzeichen: der Import legt einen "
                            "neuen Spieler an.")
                 .arg(row.name, QString::number(row.importedRow + 1), like->second)});
    }

    preview.needsCalculation = calculatedChange;
    if (calculatedChange)
        preview.warnings.push_back(
            {ImportWarningKind::CalculatedDaysChanged,
             QStringLiteral("Die Punkte bereits berechneter Spieltage (1 bis %1) ändern sich: "
                            "die Statistik der Saison %2 braucht danach eine neue Berechnung.")
                 .arg(QString::number(calculated), caption)});
    preview.warnings.insert(preview.warnings.end(), others.begin(), others.end());
}

} // namespace

// Counts match days, not rows: a row with three changed days adds three.
int ImportPreview::correctionCount() const
{
    int n = 0;
    for (const PreviewRow &row : rows)
        n += static_cast<int>(row.corrections.size());
    return n;
}

int ImportPreview::count(PreviewRowKind kind) const
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                          [kind](const PreviewRow &r) { return r.kind == kind; }));
}

int ImportPreview::movedCount() const
{
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const PreviewRow &r) { return r.moved; }));
}

bool ImportPreview::changesNothing() const
{
    // Equal last match days rule out both new and dropped days. A season without a table is always
    // a change, even if the plan has no rows.
    return seasonExists && lastMatchdayAfter == lastMatchdayBefore && correctionCount() == 0 &&
           count(PreviewRowKind::New) == 0 && count(PreviewRowKind::Missing) == 0 &&
           movedCount() == 0;
}

// The order matters: the last match days bound the loops in matchRows, and addWarnings reads the
// rows that matchRows made.
ImportPreview previewSeasonImport(TDatenmodul1 &store, const SeasonImportPlan &plan)
{
    ImportPreview preview;
    preview.year = plan.year;
    preview.season = plan.season;
    preview.workbook = plan.workbook;
    preview.seasonExists = store.TableExists(plan.season);
    if (preview.seasonExists) {
        const TDatenmodul1::LastCalculation last = store.ReadLastCalculation(plan.season);
        const int matchday = checkedNarrow<qint32>(last.matchday, "Spieltag");
        // The value is used as a loop bound over arrays of kMatchdays entries, so a stored number
        // outside that range must not get through.
        preview.lastMatchdayBefore = std::clamp(matchday, 0, kMatchdays);
        // Either all days up to the stored last one count as calculated or none does.
        preview.calculatedMatchday = last.calculated ? preview.lastMatchdayBefore : 0;
    }
    preview.lastMatchdayAfter = plan.lastMatchday();
    const PlayerNames names = store.PlayerDisplayNames();
    matchRows(store, plan, names, preview);
    addWarnings(names, preview);
    return preview;
}

QString ImportPreviewSummary(const ImportPreview &preview)
{
    const auto counted = [](int n, const char *one, const char *many) -> QString {
        return QStringLiteral("%1 %2").arg(QString::number(n),
                                           QString::fromUtf8(n == 1 ? one : many));
    };
    // These three are listed even at zero, with the plural: "0 Spieltage neu, 1 Korrektur, 0 neue
    // Spieler". The parts after them appear only when they apply.
    QStringList parts{counted(preview.newMatchdays(), "Spieltag neu", "Spieltage neu"),
                      counted(preview.correctionCount(), "Korrektur", "Korrekturen"),
                      counted(preview.count(PreviewRowKind::New), "neuer Spieler", "neue Spieler")};
    if (const int missing = preview.count(PreviewRowKind::Missing))
        parts << counted(missing, "Spieler fehlt", "Spieler fehlen");
    if (preview.lastMatchdayAfter < preview.lastMatchdayBefore)
        parts << QStringLiteral("letzter Spieltag %1 → %2")
                     .arg(QString::number(preview.lastMatchdayBefore),
                          QString::number(preview.lastMatchdayAfter));
    if (const int moved = preview.movedCount())
        parts << counted(moved, "Zeile verschoben", "Zeilen verschoben");
    const QString line = parts.join(QStringLiteral(", "));
    if (!preview.seasonExists)
        return QStringLiteral("Neue Saison %1: %2").arg(seasonCaption(preview.year), line);
    // The line can then only read "0 Spieltage neu, 0 Korrekturen, 0 neue Spieler", so the words
    // in front say plainly what it means.
    if (preview.changesNothing())
        return QStringLiteral("Keine Änderung: %1").arg(line);
    return line;
}

} // namespace orbisk

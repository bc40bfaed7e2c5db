/*
 * Builds a SeasonModel from the stored season table and the record of the last calculation.
 * LoadSeason also switches the store's current season table, while ReadSeason only reads through
 * the reader; both end in MakeSeasonModel, which lets SeasonFromRows fill the points and running
 * totals and then adds the date and last match day. The extremes are not computed here and stay at
 * zero until ComputeSeasonExtremes runs.
 */
#include "season/LoadSeason.h"

#include "Checked.h"
#include "SeasonYear.h"
#include "store/LeagueReader.h"

namespace orbisk {

SeasonModel LoadSeason(TDatenmodul1 &store, int year, Progress *progress)
{
    store.setCurrentSeasonTable(seasonName(year));
    return ReadSeason(LeagueReader(store), year, progress);
}

SeasonModel ReadSeason(const LeagueReader &league, int year, Progress *progress)
{
    const QString season = seasonName(year);
    return MakeSeasonModel(year, league.ReadSeasonTable(season), league.ReadLastCalculation(season),
                           progress);
}

SeasonModel SeasonFromRows(int year, const std::vector<SeasonTableRow> &rows, Progress *progress)
{
    SeasonModel model;
    model.year = year;
    model.season = seasonName(year);
    model.SeasonRows = checkedNarrow<qint32>(static_cast<qint64>(rows.size()), "Zeilenzahl");
    const auto n = rows.size();
    // One entry more than there are match days, since entry 0 holds the SpielerNr. A model row
    // that no table row fills keeps zeros throughout.
    model.SeasonDayPoints.assign(n, TArrayOfSmallint(kMatchdays + 1, 0));
    model.SeasonRunningTotals.assign(n, TArrayOfInteger(kMatchdays + 1, 0));
    for (std::size_t position = 0; position < n; ++position) {
        const SeasonTableRow &row = rows[position];
        if (progress)
            progress->advance();
        // With lftNr 1, 2, 4 the third row clears the flag and is then skipped as beyond 3,
        // leaving model row 2 at zeros.
        if (row.lftNr != static_cast<qint64>(position) + 1)
            model.rowsNumberedInOrder = false;
        // Rows are numbered 1 … N; a row outside that range has no model row.
        if (row.lftNr < 1 || row.lftNr > static_cast<qint64>(n))
            continue;
        // The row goes where lftNr says, not where it was read; of two rows with the same lftNr
        // the later one replaces the earlier.
        const auto i = static_cast<std::size_t>(row.lftNr - 1);
        TArrayOfSmallint &points = model.SeasonDayPoints[i];
        TArrayOfInteger &totals = model.SeasonRunningTotals[i];
        points[0] = checkedNarrow<qint16>(row.spielerNr, "Spielernr");
        totals[0] = points[0];
        // Summed in 64 bits so that the check below sees the true total before it is narrowed.
        qint64 total = 0;
        for (int day = 1; day <= kMatchdays; ++day) {
            const qint64 value = row.points[static_cast<std::size_t>(day - 1)];
            points[static_cast<std::size_t>(day)] = checkedNarrow<qint16>(value, "Spieltagspunkte");
            total += value;
            totals[static_cast<std::size_t>(day)] = checkedNarrow<qint32>(total, "Punktesumme");
        }
    }
    return model;
}

QString SeasonLabel(int year)
{
    return QStringLiteral("Saison ") + seasonCaption(year);
}

QString CalculationCaption(const SeasonModel &model)
{
    return QStringLiteral("Berechnung (%1)").arg(model.lastCalculationDate);
}

SeasonModel MakeSeasonModel(int year, const std::vector<SeasonTableRow> &rows,
                            const TDatenmodul1::LastCalculation &last, Progress *progress)
{
    // SeasonFromRows alone leaves the date empty and LastMatchday at 0, so a model built only from
    // rows counts as having no played days.
    SeasonModel model = SeasonFromRows(year, rows, progress);
    model.lastCalculationDate = last.date;
    model.LastMatchday = checkedNarrow<qint32>(last.matchday, "Spieltag");
    return model;
}

} // namespace orbisk

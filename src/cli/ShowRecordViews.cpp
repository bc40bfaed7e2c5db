// The day winners and season records views for `show`.
#include "ShowViews.h"

#include "season/DayWinnersView.h"
#include "season/SeasonRecordsView.h"

namespace orbisk::cli {

// Loads the season named in the request for each call. The day winners need the store as well as
// the model, while the season records below get by with the model and the names.
static View buildDayWinners(const ShowRequest &request)
{
    const SeasonModel model = LoadSeason(request.store, request.seasonYear);
    return BuildDayWinnersView(request.store, model, request.store.PlayerDisplayNames());
}

static View buildSeasonRecords(const ShowRequest &request)
{
    const SeasonModel model = LoadSeason(request.store, request.seasonYear);
    return BuildSeasonRecordsView(model, request.store.PlayerDisplayNames());
}

// Constructing these objects at program start is what makes the two names known to show.
static ShowViewRegistration dayWinners("tagessieger", ShowScope::Season, buildDayWinners);
static ShowViewRegistration seasonRecords("zahlenwerte", ShowScope::Season, buildSeasonRecords);

} // namespace orbisk::cli

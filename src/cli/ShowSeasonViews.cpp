// The eight season-table views of the first "Statistik" menu for `show`.
#include "ShowViews.h"

#include "season/SeasonModel.h"
#include "season/SeasonViews.h"

namespace orbisk::cli {

// The order matters: ComputeSeasonExtremes works on the loaded model before the view is built from
// it, and SortForMenuPick sorts the finished view.
static View buildSeasonView(SeasonView view, const ShowRequest &request)
{
    SeasonModel model = LoadSeason(request.store, request.seasonYear);
    ComputeSeasonExtremes(model);
    View content = BuildSeasonView(view, model, request.store.PlayerDisplayNames(), request.locale);
    SortForMenuPick(view, content);
    return content;
}

// The lambda runs once at program start; the bool exists just to trigger it.
[[maybe_unused]] static const bool registered = [] {
    // Each builder captures its view by value, as it is called long after the loop variable is
    // gone.
    for (const SeasonView view : allSeasonViews())
        registerShowView(
            seasonViewName(view), ShowScope::Season,
            [view](const ShowRequest &request) { return buildSeasonView(view, request); });
    return true;
}();

} // namespace orbisk::cli

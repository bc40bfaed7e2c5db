#pragma once

#include "grid/Grid.h"
#include "site/HtmlView.h"

#include <QString>

namespace orbisk {

// The body of a report page: every report the view holds (ReportsView: a season's match days),
// the newest first, each with its news and its table; the newest one's table is open.
QString ReportBodyHtml(const View &view, const SiteLinks &links);
// The newest report of the view alone, for the start page, with a link to `page` (all of them).
QString NewestReportHtml(const View &view, const SiteLinks &links, const QString &page);

} // namespace orbisk

#pragma once

#include "grid/Grid.h"
#include "views/ViewRegistry.h"

#include <QString>

namespace orbisk {
class TDatenmodul1;
}

namespace orbisk::cli {

class Context;

// Which view a command shows or prints: VIEW [--season YEAR] [--player NAME].
struct ViewRequest {
    const ViewDescriptor *descriptor = nullptr;
    QString season;   // --season; empty for the lowest year
    QString player;   // --player; empty for none
    QString opponent; // a second --player, for a view comparing two players
    QString leagueDir;
};

// Takes the view's name and its options from the command's arguments and checks them before
// the database is opened. `command` names the command in messages.
ViewRequest takeViewRequest(Context &context, const QString &command);

// The view as the desktop program shows it right after its menu pick. `--player` names the
// player of a player view, and otherwise the selected player, whose row must be in the view.
View buildRequestedView(TDatenmodul1 &store, const ViewRequest &request);

} // namespace orbisk::cli

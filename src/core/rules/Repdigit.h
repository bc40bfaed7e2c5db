#pragma once

#include <QtGlobal>

namespace orbisk {

// A repdigit running total ("Schnapszahl"): 111, 222, … 999, and from 1111 on every multiple
// of 1111. The calculation counts them and the season grids paint them; both ask here.
constexpr bool IsRepdigit(qint64 total)
{
    if (total > 999)
        return total % 1111 == 0;
    return total >= 100 && total % 111 == 0;
}

} // namespace orbisk

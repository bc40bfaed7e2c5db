#pragma once

#include "Error.h"

#include <QString>

#include <limits>

namespace orbisk {

// Narrows a value into the storage it is put into; a value that does not fit is a range error.
template <typename Target, typename Source> Target checkedNarrow(Source value, const char *what)
{
    if (value < static_cast<Source>(std::numeric_limits<Target>::min()) ||
        value > static_cast<Source>(std::numeric_limits<Target>::max()))
        throw Error::range(QStringLiteral("%1 = %2 liegt außerhalb von %3 … %4")
                               .arg(QLatin1String(what), QString::number(value),
                                    QString::number(std::numeric_limits<Target>::min()),
                                    QString::number(std::numeric_limits<Target>::max())));
    return static_cast<Target>(value);
}

// Index into a list with a range check.
template <typename List> auto &checkedAt(List &list, qsizetype index, const char *what)
{
    if (index < 0 || index >= static_cast<qsizetype>(list.size()))
        throw Error::range(QStringLiteral("Index %1 außerhalb der Liste %2 (Länge %3)")
                               .arg(QString::number(index), QLatin1String(what),
                                    QString::number(static_cast<qsizetype>(list.size()))));
    return list[static_cast<std::size_t>(index)];
}

} // namespace orbisk

#pragma once

#include <QtGlobal>

#include <vector>

namespace orbisk {

// Growable lists of 16-bit and 32-bit signed integers, indexed from 0.
using TArrayOfSmallint = std::vector<qint16>;
using TArrayOfInteger = std::vector<qint32>;

inline constexpr int kMatchdays = 34;
inline constexpr int kFirstSecondHalfMatchday = 18;

} // namespace orbisk

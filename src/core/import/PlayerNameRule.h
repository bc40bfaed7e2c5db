#pragma once

// What a player's name may hold. Names show in every grid, menu, printed page and terminal, and
// two players whose names look alike cannot be told apart: a name holds letters, marks, digits,
// punctuation, symbols and spaces, and shows at least one of them. Format characters stay out
// but where a script needs them (a zero-width joiner or non-joiner between letters, a variation
// selector after what it varies).

#include <QString>

#include <optional>

namespace orbisk {

// The longest player name (UTF-16 units).
inline constexpr int kMaxPlayerName = 200;

// Why a player's name is refused (a short German phrase naming the character, e.g. "enthält das
// unsichtbare Zeichen U+200B"), or nullopt when the name is allowed.
std::optional<QString> PlayerNameProblem(const QString &name);
// The name with every character the rule refuses turned into a blank (what --clean-names stores).
QString CleanPlayerName(const QString &name);

} // namespace orbisk

/*
 * Decides whether a player name may be stored and replaces the characters that may not. Both
 * public functions split the name into code points and put each one to characterProblem, so they
 * agree on what is refused. PlayerNameProblem also checks the length and asks for at least one
 * visible character; CleanPlayerName does neither, so its result still needs the check.
 */
#include "import/PlayerNameRule.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace orbisk {
namespace {

struct CodePoint {
    char32_t value;
    qsizetype at;     // UTF-16 index of its first unit
    qsizetype length; // 1 or 2 units
    bool lone;        // a surrogate without its partner: no character at all
};

// Splits the text so that characters beyond U+FFFF are judged whole. A pair at index 2 becomes one
// entry with at 2 and length 2, and the next entry starts at 4.
std::vector<CodePoint> codePoints(const QString &text)
{
    std::vector<CodePoint> points;
    points.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            points.push_back({QChar::surrogateToUcs4(c, text[i + 1]), i, 2, false});
            ++i;
        } else {
            // A high surrogate without its partner is kept as an entry of its own, and the unit
            // after it is looked at separately.
            points.push_back({c.unicode(), i, 1, c.isSurrogate()});
        }
    }
    return points;
}

struct Range {
    char32_t first;
    char32_t last;
};

bool inRanges(char32_t c, const Range *begin, const Range *end)
{
    return std::any_of(begin, end, [c](const Range &r) { return c >= r.first && c <= r.last; });
}

// Unicode's default-ignorable code points: shown as nothing at all.
bool defaultIgnorable(char32_t c)
{
    static const Range ranges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},
        {0x2060, 0x206F},   {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
        {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0000, 0xE0FFF},
    };
    return inRanges(c, std::begin(ranges), std::end(ranges));
}

// The characters that set the direction of the text around them.
bool bidiControl(char32_t c)
{
    static const Range ranges[] = {
        {0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};
    return inRanges(c, std::begin(ranges), std::end(ranges));
}

bool variationSelector(char32_t c)
{
    // U+180E is left out between the first two ranges, so it is refused as invisible wherever it
    // stands.
    static const Range ranges[] = {
        {0x180B, 0x180D}, {0x180F, 0x180F}, {0xFE00, 0xFE0F}, {0xE0100, 0xE01EF}};
    return inRanges(c, std::begin(ranges), std::end(ranges));
}

// A character that shows as a blank without being a space.
bool blankLookalike(char32_t c)
{
    // Unicode files it under symbols, so visible() would accept it without this test.
    return c == 0x2800; // the empty braille pattern
}

// A character that shows something of its own: a letter, digit, punctuation or symbol.
bool visible(char32_t c)
{
    // This has to come first: some ignorable characters, such as the Hangul filler U+3164, are
    // letters by category.
    if (defaultIgnorable(c) || blankLookalike(c))
        return false;
    return QChar::isLetter(c) || QChar::isNumber(c) || QChar::isPunct(c) || QChar::isSymbol(c);
}

QString codeName(char32_t c)
{
    // Pads to four digits and never shortens: a tab gives "U+0009", an emoji "U+1F600".
    return QStringLiteral("U+%1").arg(
        QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(4, u'0'));
}

// Why the character at `i` is refused, or nullopt. Joiners and variation selectors are judged
// by their neighbours.
std::optional<QString> characterProblem(const std::vector<CodePoint> &points, std::size_t i)
{
    const CodePoint &p = points[i];
    const char32_t c = p.value;
    const QString code = codeName(c);
    // A lone surrogate has no meaningful category, so it is sorted out before the switch.
    if (p.lone)
        return QStringLiteral("enthält das ungültige Zeichen %1").arg(code);
    switch (QChar::category(c)) {
    case QChar::Other_Control:
        return QStringLiteral("enthält das Steuerzeichen %1").arg(code);
    case QChar::Other_PrivateUse:
        return QStringLiteral("enthält das Zeichen %1 zur privaten Nutzung").arg(code);
    // Which code points count as unassigned depends on the Unicode tables of the Qt in use.
    case QChar::Other_NotAssigned:
        return QChar::isNonCharacter(c)
                   ? QStringLiteral("enthält das Nichtzeichen %1").arg(code)
                   : QStringLiteral("enthält das nicht vergebene Zeichen %1").arg(code);
    case QChar::Separator_Line:
        return QStringLiteral("enthält den Zeilentrenner %1").arg(code);
    case QChar::Separator_Paragraph:
        return QStringLiteral("enthält den Absatztrenner %1").arg(code);
    default:
        break;
    }
    // These are also in the ignorable table; asking here first gives them the more exact message.
    if (bidiControl(c))
        return QStringLiteral("enthält das Richtungszeichen %1").arg(code);
    if (c == 0x200C || c == 0x200D) {
        // Scripts join or part letters with them, also after a letter's mark (a virama).
        const bool after =
            i > 0 && !points[i - 1].lone &&
            (QChar::isLetter(points[i - 1].value) || QChar::isMark(points[i - 1].value));
        const bool before = i + 1 < points.size() && QChar::isLetter(points[i + 1].value);
        // A joiner between two letters passes. At the start or end of a name, or between two
        // emoji, it falls through to the refusal below.
        if (after && before)
            return std::nullopt;
    } else if (variationSelector(c)) {
        // U+2764 followed by U+FE0F passes; a second selector after it does not, as the first one
        // is not visible.
        if (i > 0 && visible(points[i - 1].value))
            return std::nullopt;
    }
    if (defaultIgnorable(c) || blankLookalike(c) || QChar::category(c) == QChar::Other_Format)
        return QStringLiteral("enthält das unsichtbare Zeichen %1").arg(code);
    return std::nullopt;
}

} // namespace

// Returns the first problem as the rest of a sentence about the name, or nullopt when it is
// accepted.
std::optional<QString> PlayerNameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("ist leer");
    // The length is counted in UTF-16 units, so an emoji beyond U+FFFF takes two.
    if (name.size() > kMaxPlayerName)
        return QStringLiteral("ist länger als %1 Zeichen").arg(QString::number(kMaxPlayerName));
    const std::vector<CodePoint> points = codePoints(name);
    bool shows = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (std::optional<QString> problem = characterProblem(points, i))
            return problem;
        shows = shows || visible(points[i].value);
    }
    // Spaces pass characterProblem one by one, so a name of nothing else is caught only here. The
    // second message is for names such as a single combining accent.
    if (!shows)
        return name.trimmed().isEmpty() ? QStringLiteral("besteht nur aus Leerzeichen")
                                        : QStringLiteral("hat kein sichtbares Zeichen");
    return std::nullopt;
}

// Puts one space in place of each refused character, also for one that took two units. Nothing is
// trimmed: a name that is only a tab becomes a single space, which PlayerNameProblem still
// refuses.
QString CleanPlayerName(const QString &name)
{
    const std::vector<CodePoint> points = codePoints(name);
    QString clean;
    clean.reserve(name.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The neighbours are looked up in the original name, not in the text cleaned so far.
        if (characterProblem(points, i))
            clean += QLatin1Char(' ');
        else
            clean += QStringView(name).mid(points[i].at, points[i].length);
    }
    return clean;
}

} // namespace orbisk

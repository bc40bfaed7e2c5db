#pragma once

#include <QString>

#include <vector>

namespace orbisk {

// Placement of the rulebook page's sub-paragraphs, in pixels.
inline constexpr int kRulebookLabelLeft = 65; // "(1)" … "(6)"
inline constexpr int kRulebookFirstTop = 140; // label and text of sub-paragraph 1
inline constexpr int kRulebookSpacing = 15;   // from one text's bottom to the next label
inline constexpr int kRulebookTextWidth = 1000;
inline constexpr int kRulebookMaxSubparagraphs = 6;

// One numbered sub-paragraph, placed on the page.
struct RulebookSubparagraph {
    QString label;      // "(1)"
    QString text;       // its lines separated by "\n"
    int top = 0;        // of the label and of the text
    int textLeft = 100; // 108 for the sixth
    int textHeight = 0;
};

struct RulebookParagraph {
    int number = 0;                                  // 1 … 9
    QString heading;                                 // "§ 1 MSTGB"
    std::vector<RulebookSubparagraph> subparagraphs; // two to six
};

// The league's rulebook (MSTGB): nine paragraphs, read from the program's compiled-in data.
// The sub-paragraphs stack downwards: the first at kRulebookFirstTop, each next one
// kRulebookSpacing below the bottom of the text before it.
const std::vector<RulebookParagraph> &Rulebook();

// Paragraph n for 2 … 9; § 1 for 1 and any other value.
const RulebookParagraph &RulebookParagraphFor(int n);

} // namespace orbisk

#pragma once

#include "extras/Rulebook.h"
#include "pages/ViewPage.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orbisk::app {

// tsMSTGB: the league's rulebook, one paragraph at a time, with a button per paragraph.
class RulebookPage : public ViewPage {
    Q_OBJECT
public:
    RulebookPage(const ViewDescriptor &descriptor, PageHost &host, QWidget *parent = nullptr);

    // The texts are compiled in: nothing to read.
    void fill(const ViewContext &context) override;
    // The menu entry's paragraph.
    void picked(int argument) override;
    // ShowParagraph: paragraph n (2 … 9; § 1 for any other value) from the core's rulebook.
    void showParagraph(int n);
    // Shows a paragraph: its heading, its sub-paragraphs where the core placed them, the
    // labels and texts after its last sub-paragraph hidden.
    void showParagraph(const RulebookParagraph &paragraph);

    QLabel *heading() const { return m_heading; }  // lbparagraph
    QLabel *subparagraphLabel(int k) const;        // lbAbsatz<k>, k from 1
    QPlainTextEdit *subparagraphText(int k) const; // lbAbsatz<k>_Text
    QPushButton *paragraphButton(int n) const;     // "§ n"

private:
    QWidget *m_content;
    QLabel *m_heading;
    std::array<QLabel *, kRulebookMaxSubparagraphs> m_labels{};
    std::array<QPlainTextEdit *, kRulebookMaxSubparagraphs> m_texts{};
    std::array<QPushButton *, 9> m_buttons{};
};

} // namespace orbisk::app

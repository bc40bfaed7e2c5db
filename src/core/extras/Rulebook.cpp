/*
 * Loads the rulebook from a compiled-in JSON resource on first use and keeps it for the rest of
 * the run. Both public functions hand out references into that one static list, so callers need
 * not copy it. While loading, each sub-paragraph also gets its place on the page, worked out from
 * the text heights in the data.
 */
#include "extras/Rulebook.h"

#include "Error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// A resource of a static library has to be registered by name, outside any namespace.
static void registerRulebookResource()
{
    Q_INIT_RESOURCE(mstgb);
}

namespace orbisk {

namespace {

std::vector<RulebookParagraph> loadRulebook()
{
    registerRulebookResource();
    QFile file(QStringLiteral(":/orbisk/mstgb.json"));
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    const QJsonArray paragraphs = document.object().value(QLatin1String("paragraphs")).toArray();
    // A resource that does not open, text that does not parse and a missing list all arrive here
    // as an empty array, so this one test covers them.
    if (paragraphs.size() != 9)
        throw Error(Error::Kind::File,
                    QStringLiteral("Der Text des MSTGB fehlt im Programm oder ist beschädigt."));
    std::vector<RulebookParagraph> rulebook;
    for (qsizetype n = 0; n < paragraphs.size(); ++n) {
        RulebookParagraph paragraph;
        paragraph.number = static_cast<int>(n + 1);
        paragraph.heading = QStringLiteral("§ %1 MSTGB").arg(paragraph.number);
        int top = kRulebookFirstTop;
        const QJsonArray subparagraphs = paragraphs[n].toArray();
        for (qsizetype k = 0; k < subparagraphs.size() && k < kRulebookMaxSubparagraphs; ++k) {
            const QJsonObject entry = subparagraphs[k].toObject();
            RulebookSubparagraph sub;
            sub.label = QStringLiteral("(%1)").arg(k + 1);
            sub.text = entry.value(QLatin1String("text")).toString();
            sub.top = top;
            sub.textLeft = k == 5 ? 108 : 100;
            sub.textHeight = entry.value(QLatin1String("height")).toInt();
            // Heights of 40 and 60 put the first three sub-paragraphs at 140, 195 and 270.
            top += sub.textHeight + kRulebookSpacing;
            paragraph.subparagraphs.push_back(std::move(sub));
        }
        rulebook.push_back(std::move(paragraph));
    }
    return rulebook;
}

} // namespace

const std::vector<RulebookParagraph> &Rulebook()
{
    // If loading throws, the static stays unset and the next call tries again.
    static const std::vector<RulebookParagraph> rulebook = loadRulebook();
    return rulebook;
}

const RulebookParagraph &RulebookParagraphFor(int n)
{
    const std::vector<RulebookParagraph> &rulebook = Rulebook();
    // Index 8 is valid because the loader accepts exactly nine paragraphs.
    return rulebook[n >= 2 && n <= 9 ? static_cast<std::size_t>(n - 1) : 0];
}

} // namespace orbisk

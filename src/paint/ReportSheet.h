#pragma once

#include "report/MatchdayReport.h"

#include <QImage>
#include <QString>

class QPainter;

namespace orbisk::paint {

// The sheet's width in its own pixels: a phone picture's.
inline constexpr int kSheetWidth = 1080;
// No text of the sheet is smaller, in its own pixels: readable on a phone.
inline constexpr int kSheetSmallestText = 28;

// The report as a small sheet in the league's colours: the day's winners and last, the top ten
// with their moves, the payers, the repdigits and the news. Its height follows the content.
int SheetHeight(const MatchdayReport &report);
// Paints the sheet from (0, 0), kSheetWidth × SheetHeight pixels of the painter's coordinates.
void PaintSheet(QPainter &painter, const MatchdayReport &report);

// The sheet as a picture, kSheetWidth pixels wide.
QImage SheetImage(const MatchdayReport &report);
// The picture as a PNG file, and the sheet on one A4 page as a PDF file. Each file appears whole
// or not at all; a failure throws orbisk::Error (File) and leaves an earlier file as it was.
void WriteSheetPng(const QString &path, const MatchdayReport &report);
void WriteSheetPdf(const QString &path, const MatchdayReport &report);

} // namespace orbisk::paint

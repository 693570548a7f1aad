/*
 * Draws the pieces that printed documents share straight onto a Sheet, whose font, stops and
 * remaining lines are the state they work on. keepTogether and breakPage both go on through
 * continueOnNewPage, which drops the stops, so a caller that needs columns afterwards has to set
 * them again. FirmText loads and wraps its text when it is built, so that its height is known
 * before it is printed.
 */
#include "reports/documents/Blocks.h"

#include "core/DocumentTexts.h"
#include "core/Notes.h"

void beginDocument(Sheet& sheet, int points) {
    sheet.margins({.left = leftEdge, .right = leftEdge});
    sheet.font(points);
}

void printTitle(Sheet& sheet, const QString& title) {
    sheet.bold();
    sheet.printAt(leftEdge, title);
    sheet.bold(false);
}

void continueOnNewPage(Sheet& sheet, const QString& title) {
    sheet.newPage();
    sheet.clearStops();
    printHeading(sheet, title);
}

void keepTogether(Sheet& sheet, int lines, const QString& title) {
    if (sheet.linesLeft() < lines) continueOnNewPage(sheet, title);
}

// Gives up the blank lines first and the announcement last: with two lines left the empty row and
// the announcement fill them, with one left only the announcement is printed, and with none it
// goes straight to the new page.
void breakPage(Sheet& sheet, const PageBreak& pageBreak) {
    sheet.stops(pageBreak.stops);
    if (sheet.linesLeft() > 2) sheet.newLine();
    if (sheet.linesLeft() > 1) sheet.row();
    if (sheet.linesLeft() > 0)
        sheet.row({QString(pageBreak.announcement).replace("%1", QString::number(sheet.pageNumber()))});
    continueOnNewPage(sheet, pageBreak.title);
}

void printNotes(Sheet& sheet, db::Database& database, const QString& document, const PageBreak& pageBreak) {
    const QStringList notes = noteLines(database, document);
    if (notes.isEmpty()) return;
    // An empty line in the stops in force, so that a frame runs on down.
    sheet.row();
    sheet.font(9);
    for (const QString& note : notes) {
        if (sheet.linesLeft() < 5) breakPage(sheet, pageBreak);
        sheet.row({"", note});
    }
}

FirmText::FirmText(db::Database& database, const QString& number) {
    constexpr double lineWidth = 19.0;
    const DocumentText stored = documentText(database, number);
    // Settled before the wrapping below, which depends on the font. A stored size of 0 keeps the
    // default.
    if (stored.fontSize > 0) font_.points = stored.fontSize;
    for (const QString& line : stored.lines)
        lines_ << print::wrapped(line.trimmed(), lineWidth, font_);
}

void FirmText::print(Sheet& sheet, const QString& continuationTitle, Spacing spacing) const {
    if (lines_.isEmpty()) return;
    if (spacing == Spacing::BlankLineBefore) sheet.row();
    sheet.font(font_.points);
    for (const QString& line : lines_) {
        keepTogether(sheet, 1, continuationTitle);
        sheet.row({line});
    }
}

void printSignatureBox(Sheet& sheet, const Signatures& signatures, double frameWidth) {
    const Stops frames = Stops(leftEdge, {left(frameWidth), left(frameWidth)}).padded();
    sheet.skipUntilLinesLeft(10);
    sheet.row(frames.bordered("LRT"), {signatures.leftCaption, signatures.rightCaption});
    sheet.row(frames.bordered("LR"), {"Dne :" + text::date(signatures.leftDate), "Dne :"});
    // These three rows keep the side edges of the row above and leave room for stamp and
    // signature. With the three bordered rows they make the 6 of signatureBoxLines, so both change
    // together.
    sheet.row();
    sheet.row();
    sheet.row();
    sheet.row(frames.bordered("LRB"), {});
}

#pragma once

// The blocks that printed documents share: page breaks, notes, the firm's texts and the box for signatures.

#include "reports/Layout.h"

/// A value with the label that stands before it.
struct Labelled {
    QString label;
    print::Cell value;
};

/// The page of a document, in the font of its title. Text outside the stops keeps off the paper's edges, which
/// printers cannot reach.
void beginDocument(Sheet& sheet, int points);

/// In bold at the left edge; the line stays open.
void printTitle(Sheet& sheet, const QString& title);

// ---- Page breaks

inline constexpr auto toBeContinued = "Pokračování na další staně";

/// A new page under the title, with no stops set.
void continueOnNewPage(Sheet& sheet, const QString& title);
/// The same, but only when fewer than `lines` lines of the current font are left.
void keepTogether(Sheet& sheet, int lines, const QString& title);

struct PageBreak {
    /// Of the next page.
    QString title;
    /// For the last two lines of the page: an empty one and the announcement.
    Stops stops;
    /// A "%1" in it stands for the number of the page.
    QString announcement = toBeContinued;
};

/// Announces the next page, as far as there is room, and continues on it with no stops set.
void breakPage(Sheet& sheet, const PageBreak& pageBreak);

// ---- Texts. Each leaves its font set, and prints nothing when there is no text.

/// An empty line and the notes of the document with that number, in the second of the current stops.
void printNotes(Sheet& sheet, db::Database& database, const QString& document, const PageBreak& pageBreak);

enum class Spacing { None, BlankLineBefore };

/// One of the firm's texts, ready to print: trimmed, and wrapped where a line would run off the paper.
class FirmText {
public:
    /// No text.
    FirmText() = default;
    /// `number` is a TextNumber.
    FirmText(db::Database& database, const QString& number);

    /// Of its own lines, in centimetres.
    double height() const { return double(lines_.size()) * font_.lineHeight(); }
    /// In the first of the current stops; what does not fit goes on under the title of a new page.
    void print(Sheet& sheet, const QString& continuationTitle, Spacing spacing = Spacing::None) const;

private:
    QStringList lines_;
    print::Font font_;
};

// ---- Signatures

struct Signatures {
    QString leftCaption;
    QString rightCaption;
    /// Filled in on the left when it is valid; otherwise both parties write the day by hand.
    QDate leftDate = {};
};

inline constexpr int signatureBoxLines = 6;

/// Two frames of that width each, at the foot of the page. The caller sees to it that they fit.
void printSignatureBox(Sheet& sheet, const Signatures& signatures, double frameWidth);

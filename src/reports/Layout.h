#pragma once

// The vocabulary of layouts, and the blocks that many of them share.

#include "core/Station.h"
#include "platform/print/Sheet.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "reports/Report.h"

using print::centre;
using print::Face;
using print::left;
using print::right;
using print::Sheet;
using print::Stops;

/// Where titles, tables and boxes begin.
inline constexpr double leftEdge = 1.0;
/// The line at the foot of a page that another page follows, with the page's number for %1.
inline constexpr auto continuedOnNextPage = "Strana %1, pokračování na další staně";

/// Two decimals, padded on the left to `width` characters; that shows only outside a right-justified stop.
inline QString money(double amount, int width = 0) {
    return text::fixed(amount, 2, width);
}

/// The page of a summary report, with its wider margins, in the font of its title.
/// Documents need no such step: they keep the margins of a new sheet.
void beginReport(Sheet& sheet, int points = 13);

/// The text at the left edge, and new lines after it. A text wider than the page goes on in the next lines.
void printHeading(Sheet& sheet, const QString& text, int newLines = 2);

/// The owner's department, which titles name as the warehouse; not trimmed.
QString departmentName(db::Database& database);

/// The last line of a document text (see TextNumber), trimmed; "msg(007)" when the firm has worded none.
QString GetHlaska(db::Database& database, const QString& number);

/// At the head of the page, when the station has one.
void printLogo(Sheet& sheet, const Station& station, LogoWidth width);

/// The page's number and the time of printing, on the bottom line.
void printPageLine(Sheet& sheet);

enum class Author { Name, WithContacts };
/// The last line of a document: when and by whom it was printed, and then `after`.
void printFooter(Sheet& sheet, const Station& station, Author author = Author::Name, const QString& after = {});

/// The percentage by which documents label the high VAT rate, whatever rates are configured.
int labelledHighVat(QDate taxableSupply);

/// What a RentalOperation is called. Reports spell the name of a contract differently.
QString movementName(const QString& operation, const QString& contractName);

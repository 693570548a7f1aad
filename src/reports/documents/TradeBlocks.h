#pragma once

// What the sale invoice, its delivery note and the credit note have in common: the boxes of the supplier, the
// customer and the dates, the table of goods with its page break, and the VAT lines of the totals.

#include "reports/documents/Blocks.h"
#include "reports/documents/Parties.h"

struct DocumentLines;
struct InvoiceHeader;

// ---- The head

/// The firm with its bank, and the document's number. The invoice closes the box with the register entry; the
/// credit note closes it under the town.
enum class SupplierBox { WithRegisterEntry, Short };
void printSupplier(Sheet& sheet, const Vlastnik& owner, const QString& numberLabel, const QString& number,
                   SupplierBox box);

/// The payer on the left, the receiving branch on the right.
void printCustomer(Sheet& sheet, const Parties& parties);

/// The payer's address beside the dates. Each of the two last lines stands only when its form is known; the first
/// shows `proforma` when there is one, the second the reference to another document.
struct DatesBox {
    std::optional<Labelled> proforma;
    Labelled reference;
};
void printDates(Sheet& sheet, const Odberatele& customer, const InvoiceHeader& header, const DatesBox& box);

// ---- The goods

/// Its seven columns; amounts go into the fifth.
Stops goodsStops();

/// The rows in their frame. A page that is full ends with an announcement, and the next repeats the captions, framed
/// on every side.
class GoodsTable {
public:
    /// `firstCaptions` are the stops of the captions on the first page.
    GoodsTable(Sheet& sheet, print::Cells captions, const Stops& firstCaptions, QString continuationTitle);

    void row(const print::Cells& cells);
    /// When fewer than 3 lines are left.
    void breakPageIfFull();
    /// When fewer than `lines` are left.
    void breakPageIfFewer(int lines);

private:
    Sheet& sheet_;
    print::Cells captions_;
    QString continuationTitle_;
};

/// A line's quantity as the documents count it: rounded to whole pieces, halves to even.
double wholePieces(double quantity);

/// What a line is worth without VAT, in the price mode of its document.
double netAmount(const DocumentLines& line, PriceMode mode);

// ---- VAT

/// The rate that each VAT class is labelled with: those of the document's lines, rounded and joined by "/", or the
/// configured one when none of its lines bears a rate of the class.
struct VatLabels {
    QString high;
    QString reduced;
};
VatLabels vatLabels(const Configuration& configuration, const std::vector<double>& lineRates);
VatLabels vatLabels(const Configuration& configuration, DocumentLines& lines);

/// Invoices show the classes that they charge, credit notes also those that they take back.
enum class ShownBases { Positive, NonZero };

/// The base and the tax of the reduced and the high class, as far as they are shown, and the rounding, in the
/// current stops, with the amounts in the fifth and, where it is given, the currency after each.
void printVatLines(Sheet& sheet, const InvoiceHeader& header, const VatLabels& labels, ShownBases shown,
                   const QString& currency = {});

/// The box under the goods: the total without VAT, the VAT lines and, in bold, the amount due. Leaves no stops set.
void printTotals(Sheet& sheet, const InvoiceHeader& header, const VatLabels& labels, ShownBases shown,
                 const Labelled& due);

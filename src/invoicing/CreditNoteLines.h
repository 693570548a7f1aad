#pragma once

// The lines of a credit note. They have no table of their own: each is a row of the shop journal, goods taken back
// ("008", the quantity into the variant's shop stock) or money granted ("208", a value without quantity), and
// reopening a credit note rebuilds its lines from those rows (GetDobropis).

#include "invoicing/TaxDocumentLines.h"
#include "invoicing/TaxDocuments.h"

#include <QString>

#include <memory>

struct Dobropisy;
struct Sortiment;
struct Station;

/// The count typed into a line, in whole pieces, of which the shop holds `stock`: goods are taken back in any number,
/// and a count below 0 is refused, with the shop's stock named when it holds fewer.
bool checkCreditNoteCount(QString& typed, double stock);

inline constexpr auto discountRefused = "Nepotvrzen zápis slevy do karty";

/// Posts the lines of one credit note, whose header is numbered and stays in edit.
///
/// A line of a quantity above 0 takes goods back; one of quantity 0 is a value line, which credits `DOK_PC1` as an
/// amount. A change posts the difference of the quantity (a goods line) or of the amount (a value line), tested by
/// that difference against the variant's shop stock, for goods taken back may have been sold again. Each posting is
/// one transaction by postLine(), the card locked and the test repeated under its lock: the journal row, the line and
/// the header's totals, whose VAT is classed by the current or the previous rates. A rate in no class is refused
/// before anything is posted. A refused writer shows "Nepotvrzen zápis do karty" (goods) or "Nepotvrzen zápis slevy
/// do karty" (values); after any refusal nothing has changed and the line is still pending, for the window to cancel.
/// The note's price mode is worked out once for each posting, from the customer that the window holds, or else from the
/// customer's row read once.
class CreditNoteLines : public JournalLines {
public:
    CreditNoteLines(Station& station, Dobropisy& creditNote, std::shared_ptr<const HeldCustomer> customer = nullptr);

    [[nodiscard]] bool add(DocumentLines& line);
    /// The line is in edit: its count was `previous`, and `DOK_PCC` still holds its stored amount.
    [[nodiscard]] bool correct(DocumentLines& line, double previous);
    /// The card's shop stock over all its variants; none for an item kept out of stock.
    double available(const Sortiment& item) const;

    /// A stored line that credits money and takes no goods.
    static bool isValueLine(const DocumentLines& line);

private:
    struct Posting;
    bool post(DocumentLines& line, const Posting& posting);

    Station& station_;
    Dobropisy& creditNote_;
    std::shared_ptr<const HeldCustomer> customer_;
};

#pragma once

// General invoices: free-text lines that touch no stock. Each line is filed into its header's VAT classes, and the
// header is stored with it; the copy of an invoice takes its number and all its lines in one transaction.

#include "catalogue/Terms.h"
#include "core/tables/Invoices.h"
#include "invoicing/TaxDocumentLines.h"
#include "platform/db/EditLock.h"

#include <QDate>

#include <optional>

struct Configuration;
struct Sortiment;
struct Station;

/// The rate that a new line proposes.
double proposedRate(const Configuration& configuration);

/// The types that a general invoice may be of, which choose its revenue account: "1", "2" and "3".
QStringList generalInvoiceTypes();
bool isGeneralInvoiceType(const QString& typed);

/// The line's total without VAT, as its dialog keeps it: the count times the unit price, unless the total is typed
/// (a count of 0).
double lineTotal(double count, double unitPrice, double typedTotal);

/// The lines of one general invoice, whose header is numbered and in edit under its window's lock. A line is posted by
/// postLine() with no cards: its total and tax go into the class of its rate (`VatTotals::add`) and into `HLA_CUH`,
/// and the header is stored with the line. A rate in no class is refused with a message, and the pending line is left
/// for the window to cancel. Any free-text invoice takes them, in any table of such lines.
class GeneralLines
    : public TaxDocumentLines<GeneralLineFields, &GeneralLineFields::FAP_DO1, &GeneralLineFields::FAP_KUS> {
public:
    GeneralLines(Station& station, ShopInvoiceHeader& header);

    /// Appends a line of the invoice with the proposed rate.
    void start(GeneralLineFields& line) const;
    [[nodiscard]] bool add(GeneralLineFields& line);
    /// Takes the line's stored amounts out of their class and files the new ones.
    [[nodiscard]] bool correct(GeneralLineFields& line, double previous);
    double available(const Sortiment&) const { return 0; }

private:
    Station& station_;
    ShopInvoiceHeader& header_;
};

/// A general invoice takes its customer's sale price list, and of its branch only the terms of payment and transport.
inline constexpr TermsRules generalTerms{.customersList = CustomersList::Sale, .branchGivesPaymentOnly = true};

/// A general invoice in edit takes the name and terms of its customer (the sale price list, the discount, the due date
/// and the forms of payment and transport) and then the name and terms of its branch, but keeps its branch and its
/// order.
void takeGeneralTerms(FakVolHla& header);

/// The copy that is in edit, with the customer, branch and references of its source, takes their terms
/// (takeGeneralTerms). When it then has its customer, branch and price list, it gets its number (with the window's
/// lock, which lasts as long as `lock`) and all lines of `lines`, each filed as GeneralLines files it, and the answer
/// is true. A line at a rate in no class refuses the copy with a message. One transaction: after an Error nothing is
/// stored, the counter is unchanged, the header is as it was and `lock` is empty.
bool copyGeneralInvoice(Station& station, FakVolHla& header, MemVolPol& lines, std::optional<db::EditLock>& lock);

/// The lines of the invoice into `lines`, which are emptied first: what the list hands to the copy's window.
void loadGeneralLines(db::Database& database, const QString& invoice, MemVolPol& lines);

/// A new invoice that the list has appended: dated today, in CZK at a rate of 1, and with nothing in `lines`. A copy
/// also keeps the partner, references and type of the row that the list stood on, whose lines wait in `lines`.
void prepareGeneralInvoice(FakVolHla& invoice, MemVolPol& lines, bool isCopy);

/// An unpaid invoice with something to pay, which the lists show in red once it is overdue and in navy until then.
enum class Dunning { None, Due, Overdue };
Dunning dunningOf(const InvoiceHeader& invoice, QDate today);

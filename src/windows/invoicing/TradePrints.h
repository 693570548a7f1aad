#pragma once

// F8 of the sale invoices and the credit notes, in their window and in their list: the print selection asks for the
// copies of each companion, and each is printed in its turn.

#include "core/Configuration.h"

#include <functional>
#include <optional>

class QWidget;
struct Dobropisy;
struct DocumentLines;
struct FakOdpro;

/// Called once the user has chosen: fills the lines to print and gives the price mode of the document, or nothing,
/// and then nothing is printed.
using LinesToPrint = std::function<std::optional<PriceMode>()>;

/// TVyberTiskuForm, then the invoice (31) and its delivery note (32), each in its copies. False when the dialog was
/// cancelled or `load` gave nothing.
bool printSaleInvoice(QWidget* owner, const FakOdpro& invoice, DocumentLines& lines, const LinesToPrint& load);

/// TVyberTiskuDobForm, then the credit note (10) and the confirmation of its receipt (9), each in its copies.
bool printCreditNote(QWidget* owner, const Dobropisy& note, DocumentLines& lines, const LinesToPrint& load);

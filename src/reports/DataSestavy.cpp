/*
 * Turns a printout into a finished document and delivers it. The public ways in differ only in how
 * they come to a destination: two ask the current dialog, the preview fixes it, and all meet in
 * run(), which lays the pages out for the paper of the destination's printer.
 */
#include "reports/DataSestavy.h"

#include "core/Station.h"
#include "platform/print/Sheet.h"
#include "platform/system/Progress.h"

namespace {

constexpr auto printJobTitle = "Dodavky od dodavatele";

bool isLandscape(Report report) {
    switch (report) {
    case Report::InvoiceOverview:
    case Report::IssueSlipOverview:
    case Report::DeliveryOverview:
    case Report::CreditNoteOverview:
    case Report::ReceiptOverview:
    case Report::MarginCheck:
    case Report::Repricing: return true;
    default: return false;
    }
}

} // namespace

bool TDataSestavy::print(const Printout& printout, int copies) const {
    print::DestinationChooser* dialog = print::DestinationChooser::current();
    // Without a dialog there is no destination, which ends like a cancelled one: false, and no
    // layout run.
    const auto destination = dialog ? dialog->choose(copies) : std::nullopt;
    return destination && run(printout, *destination);
}

bool TDataSestavy::printWithReportSetup(const Printout& printout) const {
    print::DestinationChooser* dialog = print::DestinationChooser::current();
    const auto destination = dialog ? dialog->chooseReportSetup() : std::nullopt;
    return destination && run(printout, *destination);
}

void TDataSestavy::preview(const Printout& printout) const {
    run(printout, {.preview = true, .printer = station_.configuration.mainPrinter});
}

bool TDataSestavy::run(const Printout& printout, const print::Destination& destination) const {
    // Zero copies count as success, and the short circuit keeps the layout from running at all.
    return destination.copies <= 0 || print::deliver(SestavyPrint(printout, destination.printer), destination);
}

print::Document SestavyPrint(const Printout& printout, int printer) {
    const QString status = "Generuji stranu ";
    sys::Progress progress(sys::Work::Printing, status, 0);
    const QSizeF paper = print::paperOf(printer);
    // The page callback refers to the gauge and the status text, so both are declared before the
    // sheet and outlive it. Landscape reports get the same paper with its sides swapped.
    print::Sheet sheet(isLandscape(printout.report) ? paper.transposed() : paper, [&](int page) {
        progress.setCaption(status + QString::number(page));
        progress.step();
    });
    printout.layout(sheet);

    print::Document document = sheet.finish();
    document.title = printJobTitle;
    return document;
}

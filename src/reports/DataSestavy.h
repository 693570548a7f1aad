#pragma once

#include "platform/print/Output.h"
#include "reports/Report.h"

struct Station;

/// The report module: runs a layout and sends its pages where they are wanted. Layouts take their inputs as
/// arguments and the module keeps nothing between runs, so one is made where it is needed:
///
///     TDataSestavy(*Data).print(rentalContract(*Data, contract, lines));
class TDataSestavy {
public:
    explicit TDataSestavy(const Station& station) : station_(station) {}

    /// Through the print dialog, which offers `copies` copies. False when the dialog was cancelled, and when the
    /// preview was closed without printing or saving.
    bool print(const Printout& printout, int copies = 1) const;
    /// Through the set-up of summary reports. False as for print().
    bool printWithReportSetup(const Printout& printout) const;
    /// Straight to the preview, from which one copy can go to the main printer.
    void preview(const Printout& printout) const;
    /// To a destination that the caller has asked for. With no copies the layout does not run. As print::deliver
    /// answers.
    bool run(const Printout& printout, const print::Destination& destination) const;

private:
    const Station& station_;
};

/// Runs the layout on the paper of that printer and gives the pages.
print::Document SestavyPrint(const Printout& printout, int printer);

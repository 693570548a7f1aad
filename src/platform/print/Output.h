#pragma once

#include "platform/system/Replaceable.h"

#include <QSizeF>
#include <QStringList>

#include <optional>

namespace print {

struct Document;

/// Where a printout goes.
struct Destination {
    bool preview = true;
    /// A position among the installed printers; one outside the list means the system's default printer.
    int printer = 0;
    /// With none, nothing is printed or previewed.
    int copies = 1;
};

/// The installed printers. Without this service there are none.
class Printers : public sys::Replaceable<Printers> {
public:
    virtual QStringList names() const = 0;
    /// The printer's paper, upright, in centimetres.
    virtual QSizeF paper(int printer) const = 0;
    virtual void print(const Document& document, int printer, int copies) = 0;
};

/// Shows finished pages until the user closes them. Without one, a preview shows nothing.
class Previewer : public sys::Replaceable<Previewer> {
public:
    /// `destination` tells where printing from the preview goes. True when the pages were printed or saved from it,
    /// false when it was only closed.
    virtual bool show(const Document& document, const Destination& destination) = 0;
};

/// The print dialog, for routines that have work to do before it opens. Without one, it counts as cancelled.
class DestinationChooser : public sys::Replaceable<DestinationChooser> {
public:
    /// Offers `copies` copies; nothing when the user cancels.
    virtual std::optional<Destination> choose(int copies) = 0;
    /// The set-up that a summary report shows before it runs, with the preview chosen. As choose() where it has none.
    virtual std::optional<Destination> chooseReportSetup() { return choose(1); }
};

inline QStringList printerNames() {
    return Printers::current() ? Printers::current()->names() : QStringList();
}

/// The paper that layouts for this printer are drawn on, upright; A4 when no printer is installed.
QSizeF paperOf(int printer);

/// To the preview or the printer. Printing throws when no printer is installed. False only when a preview was closed
/// without printing or saving what it showed, which counts as a cancelled print.
bool deliver(const Document& document, const Destination& destination);

} // namespace print

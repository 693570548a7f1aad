#include "platform/print/Output.h"

#include "platform/print/Document.h"
#include "platform/text/Error.h"

namespace print {

QSizeF paperOf(int printer) {
    return printerNames().isEmpty() ? paperA4 : Printers::current()->paper(printer);
}

bool deliver(const Document& document, const Destination& destination) {
    if (destination.copies <= 0) return true;
    if (destination.preview) return !Previewer::current() || Previewer::current()->show(document, destination);
    if (printerNames().isEmpty()) throw Error("Není nainstalována žádná tiskárna.");
    if (!document.isBlank()) Printers::current()->print(document, destination.printer, destination.copies);
    return true;
}

} // namespace print

/*
 * Offers the main and the receipt printer, preset from the configuration, and on "Ulož" hands both
 * list positions to savePrinters().
 */
#include "windows/core/SystemSettings.h"

#include "core/DataModules.h"
#include "core/PrinterSettings.h"
#include "windows/core/PrintDialog.h"

// printers_ has to be declared before the two lists, which are added to that page as they are
// initialised.
TSystemNastaveni::TSystemNastaveni(QWidget* owner)
    : Editor(owner, "Nastavení systémových parametrů", {.confirm = "Ulož"}), printers_(form().page("Tiskárny")),
      mainPrinter_(addPrinterChoice(printers_, "Základní tiskárna", Data->configuration.mainPrinter)),
      receiptPrinter_(addPrinterChoice(printers_, "Účtenková tiskárna", Data->configuration.receiptPrinter)) {}

bool TSystemNastaveni::confirm() {
    savePrinters(*Data, mainPrinter_.currentIndex(), receiptPrinter_.currentIndex());
    return true;
}

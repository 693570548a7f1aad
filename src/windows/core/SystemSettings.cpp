#include "windows/core/SystemSettings.h"

#include "core/DataModules.h"
#include "core/PrinterSettings.h"
#include "platform/print/Output.h"

TSystemNastaveni::TSystemNastaveni(QWidget* owner)
    : Editor(owner, "Nastavení systémových parametrů", {.confirm = "Ulož"}), printers_(form().page("Tiskárny")),
      mainPrinter_(printers_.comboBox("Základní tiskárna", print::printerNames())),
      receiptPrinter_(printers_.comboBox("Účtenková tiskárna", print::printerNames())) {
    mainPrinter_.setCurrentIndex(Data->configuration.mainPrinter);
    receiptPrinter_.setCurrentIndex(Data->configuration.receiptPrinter);
}

bool TSystemNastaveni::confirm() {
    savePrinters(*Data, mainPrinter_.currentIndex(), receiptPrinter_.currentIndex());
    return true;
}

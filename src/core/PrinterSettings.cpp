/*
 * The owner record is posted first, so if that throws, the running configuration and the file both
 * keep the old printers.
 */
#include "core/PrinterSettings.h"

#include "core/tables/Firm.h"

void savePrinters(Station& station, int mainPrinter, int receiptPrinter) {
    Vlastnik owner(station.database);
    owner.edit();
    owner.VLA_PR1 = mainPrinter;
    owner.VLA_PR2 = receiptPrinter;
    owner.post();

    station.configuration.mainPrinter = mainPrinter;
    station.configuration.receiptPrinter = receiptPrinter;
    ZapisNastaveniTiskaren(station.configuration);
}

#pragma once

#include "core/Station.h"

/// Keeps the two positions in the list of printers: in the owner record, for this run and in the configuration file.
void savePrinters(Station& station, int mainPrinter, int receiptPrinter);

#pragma once

#include "core/Period.h"

#include <QByteArray>
#include <QStringList>

struct Station;

/// The lines that the firm's accounting reads, of the rent, job and general invoices issued in a period.
struct AccountingBatch {
    /// In Windows-1250: lines of 458 characters with CR LF between them; empty when no invoice was issued.
    QByteArray bytes;
    /// The invoices that were issued in the period but could not be written, for want of their customer or branch.
    QStringList leftOut;
};

/// Throws an Error, before anything is read, when a configured account code is longer than its column.
AccountingBatch accountingBatch(Station& station, int batch, const Period& period);

/// Whether the batch number fits its column.
bool isBatchNumber(qint64 number);

/// "Export do účetnictví": asks for the file and replaces it with the batch, or tells why it could not.
void exportucto(Station& station, int batch, const Period& period);

#pragma once

#include "platform/system/Clock.h"

#include <QDate>
#include <QString>

class QWidget;
struct InvoiceHeader;

/// The bank statement or receipt of the last new payment, with which the next one starts. A list keeps one for as long
/// as it is open, for a statement usually pays several of its documents.
struct PayingDocument {
    QString number;
    QString type;
    QDate date = sys::today();
};

/// "Přehled úhrad": shows and enters the payments of the document with this number, over its list. With `invoice`, the
/// list's cursor, the invoice is marked once it is paid.
///
///     rowCommand("F9 Platby", Qt::Key_F9, [this] { Platby(this, contract.HLA_DO1, lastPayment_); });
void Platby(QWidget* list, const QString& number, PayingDocument& last, InvoiceHeader* invoice = nullptr);

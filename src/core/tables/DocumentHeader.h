#pragma once

#include "platform/db/Table.h"

/// What the headers of documents share; only repricings and offers name their fields otherwise.
struct DocumentHeader : db::Table {
    db::Date HLA_DAT{this, "HLA_DAT", "Datum"};      // the day on which the document took its number
    db::Text HLA_DO1{this, "HLA_DO1", 10, "Doklad"}; // its number
    db::Text HLA_DO2{this, "HLA_DO2", 10};           // a reference to another document
    db::Flag HLA_EDT{this, "HLA_EDT", "Edt."};

    db::Index DO1{this, "DO1", {HLA_DO1}, db::Unique};

protected:
    DocumentHeader(db::Database& database, db::TableName name);
};

/// The number and the date of a document's header, whatever their names: a `DocumentHeader`, or a header such as the
/// repricing's, whose fields are called otherwise.
struct HeaderFields {
    HeaderFields(DocumentHeader& header) // NOLINT(google-explicit-constructor): every header is one
        : table(header), number(header.HLA_DO1), date(header.HLA_DAT), byNumber(header.DO1) {}
    HeaderFields(db::Table& table, db::Text& number, db::Date& date, const db::Index& byNumber)
        : table(table), number(number), date(date), byNumber(byNumber) {}

    db::Table& table;
    db::Text& number;
    db::Date& date;
    const db::Index& byNumber; ///< the lists' order
};

/// A document between the store and a customer, a supplier or another unit.
struct PartnerHeader : DocumentHeader {
    db::Text HLA_NAC{this, "HLA_NAC", 30, "Název odběratele"};

    db::Index NAC{this, "NAC", {HLA_NAC}, db::CzechOrder};
    db::Index DO2{this, "DO2", {HLA_DO2}};

protected:
    PartnerHeader(db::Database& database, db::TableName name);
};

/// A document for one branch of a customer. HLA_NAC is the name of the branch.
struct CustomerHeader : PartnerHeader {
    db::Text HLA_ODB{this, "HLA_ODB", 7, "ID Odběr."};
    db::Text HLA_ODP{this, "HLA_ODP", 3, "Pob."};
    db::Text HLA_REF{this, "HLA_REF", 2, "Ref."}; // the user's initials
    db::Text HLA_CEN{this, "HLA_CEN", 1, "Cen."}; // price list
    db::Number HLA_SLE{this, "HLA_SLE", "Sleva"}; // in percent

protected:
    CustomerHeader(db::Database& database, db::TableName name);
};

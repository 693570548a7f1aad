/*
 * Times the export of the items and customers documents against floors that write the same XML
 * from one joined query each. The rows come sorted by card or customer, so a change of key starts
 * the next one, and the rest of the row holds one variant or branch. The select lists are built
 * from the same attribute lists that the writing walks through, which keeps column positions and
 * attributes in step. After each race the documents of the last round must be equal byte for byte,
 * or an error replaces the figures.
 */
#include "LargeFirm.h"
#include "ReportFloor.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "exchange/MasterData.h"
#include "platform/text/Dates.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"

namespace {

// The floors write the same bytes from plain rows, column after column.

QString plainValue(const Attribute& attribute, db::Type type, const QVariant& value) {
    // The attribute's form decides first, and the column's type counts only for `Form::Field`. A
    // null therefore differs by form: empty text for a field, "False" for a truth, and 30 December
    // 1899 for a date.
    switch (attribute.form) {
    case Form::Date: {
        const QDate date = value.isNull() ? QDate() : QDate::fromString(value.toString(), Qt::ISODate);
        return text::date(date.isValid() ? date : QDate(1899, 12, 30));
    }
    case Form::Truth: return value.toBool() ? "True" : "False";
    case Form::Free: return EncodeChars(value.toString(), true);
    case Form::Field:
        // Must come before the types, or a null number would be written as 0 and a null flag as
        // "Ne".
        if (value.isNull()) return {};
        switch (type) {
        case db::Type::Number: return text::general(value.toDouble());
        case db::Type::Integer: return QString::number(value.toLongLong());
        case db::Type::Flag: return value.toBool() ? "Ano" : "Ne";
        default: return value.toString();
        }
    }
    return {};
}

// Keeps the order of the attributes, since `writePlain` reads the values by position and not by
// name.
QString columns(Attributes attributes) {
    QStringList names;
    for (const Attribute& attribute : attributes)
        names << QString(attribute.field).toLower();
    return names.join(", ");
}

// `column` is the caller's variable: it must point at the first attribute's value and ends one
// past the last. The types come from the table's fields, because the plain row does not tell a
// flag from a number.
void writePlain(TXMLStreamWriter& writer, const QString& name, const db::Table& table, Attributes attributes,
                const bench::PlainStatement& row, int& column) {
    writer.WriteTag(name, TagKind::Open, true);
    for (const Attribute& attribute : attributes) {
        const db::Type type = table.field(attribute.field)->type();
        writer.WriteAttr(attribute.name, plainValue(attribute, type, row.value(column++)));
    }
    writer.CloseTag(TagKind::Open);
    writer.WriteTag(name, TagKind::Close);
}

/// The items document of the large firm. Floor: one prepared SELECT of the cards with their variants in the same
/// order, written into the same bytes.
const bench::Benchmark exportItems("export-items", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    FirmStation station(site, settings);
    const Sortiment item(station.database);
    const Sklad variant(station.database);
    const bench::PlainClient plain(settings);
    bench::PlainStatement count = plain.prepare("SELECT COUNT(*) FROM sor0001");
    // Column 0 is the card's key, its attributes start at 1, then comes `skl_kav`, then the
    // variant's attributes. With five card attributes `skl_kav` would be column 6 and the variant
    // would start at 7. The outer join keeps a card without variants as a single row.
    bench::PlainStatement rows =
        plain.prepare("SELECT sor_kav_key, " + columns(cardAttributes) + ", skl_kav, " + columns(variantAttributes) +
                      " FROM sor0001 LEFT JOIN skl0001 ON skl_kav_key = sor_kav_key"
                      " ORDER BY sor_kav_key, skl_ind_key");
    // Declared outside the race so that the documents of the last round are still there to
    // compare.
    QByteArray ours, floor;
    const bench::Figures figures =
        bench::race([&] { ours = itemsDocument(station, {}); },
                    [&] {
                        // The number of cards goes into the document's opening, before any row is
                        // read, so it takes a query of its own.
                        const qint64 cards = count.run().value(0).toLongLong();
                        TXMLStreamWriter writer;
                        writer.Reset();
                        writer.WriteDeclaration();
                        openDocument(writer, "Sor", "0000000000", cards);
                        rows.execute();
                        QString card;
                        while (rows.next()) {
                            // Relies on the rows being sorted by card. Rows A, A, B open A once
                            // with two variants, then close it and open B. At the first row `card`
                            // is still empty and there is nothing to close.
                            if (rows.value(0).toString() != card) {
                                if (!card.isEmpty()) {
                                    writer.WriteTag("VARIANTY", TagKind::Close);
                                    writer.WriteTag("POLOZKA", TagKind::Close);
                                }
                                card = rows.value(0).toString();
                                writer.WriteTag("POLOZKA", TagKind::Open);
                                int column = 1;
                                writePlain(writer, "KARTA", item, cardAttributes, rows, column);
                                writer.WriteTag("VARIANTY", TagKind::Open);
                            }
                            int column = 2 + int(std::size(cardAttributes));
                            // `skl_kav` stands just before the variant's attributes and is null
                            // when the join found no variant, so the card keeps an empty list.
                            if (!rows.value(column - 1).isNull())
                                writePlain(writer, "VARIANTA", variant, variantAttributes, rows, column);
                        }
                        // No further row follows to close the last card. Without any rows nothing
                        // was opened, and nothing is closed.
                        if (!card.isEmpty()) {
                            writer.WriteTag("VARIANTY", TagKind::Close);
                            writer.WriteTag("POLOZKA", TagKind::Close);
                        }
                        closeDocument(writer);
                        floor = writer.Flush();
                    },
                    25);
    // The large firm's cards, and any that another benchmark keeps in it.
    const int cards = int(station.database.selectNumber(db::Sql("SELECT COUNT(*) FROM") << item));
    if (ours != floor || ours.count("<POLOZKA>") != cards) throw Error("The items documents differ");
    return figures;
});

/// The customers document of the large firm. Floor: one prepared SELECT of the customers with their branches in the
/// same order, written into the same bytes.
const bench::Benchmark exportCustomers("export-customers", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    FirmStation station(site, settings);
    const Odberatele partner(station.database);
    const OdbPob branch(station.database);
    const bench::PlainClient plain(settings);
    bench::PlainStatement count = plain.prepare("SELECT COUNT(*) FROM ext0001");
    // Laid out like the query for the items: the key, the customer's attributes, `pos_hla` as the
    // mark of a matched branch, then the branch's attributes.
    bench::PlainStatement rows =
        plain.prepare("SELECT ext_kod_key, " + columns(customerAttributes) + ", pos_hla, " + columns(branchAttributes) +
                      " FROM ext0001 LEFT JOIN exp0001 ON pos_hla_key = ext_kod_key"
                      " ORDER BY ext_kod_key, pos_kod_key");
    QByteArray ours, floor;
    const bench::Figures figures =
        bench::race([&] { ours = customersDocument(station, {}); },
                    [&] {
                        const qint64 customers = count.run().value(0).toLongLong();
                        TXMLStreamWriter writer;
                        writer.Reset();
                        writer.WriteDeclaration();
                        openDocument(writer, "Odb", "0000000000", customers);
                        rows.execute();
                        QString customer;
                        while (rows.next()) {
                            // `writePlain` closes the customer's element at once, so the branches
                            // follow it as siblings and, unlike with the cards, a change of
                            // customer leaves nothing to close.
                            if (rows.value(0).toString() != customer) {
                                customer = rows.value(0).toString();
                                int column = 1;
                                writePlain(writer, "ODBERATEL", partner, customerAttributes, rows, column);
                            }
                            int column = 2 + int(std::size(customerAttributes));
                            if (!rows.value(column - 1).isNull())
                                writePlain(writer, "POBOCKA", branch, branchAttributes, rows, column);
                        }
                        closeDocument(writer);
                        floor = writer.Flush();
                    },
                    25);
    // The blank after the name makes this count opening tags with attributes only. The firm's own
    // branches are the least that must be there; more are accepted.
    if (ours != floor || ours.count("<POBOCKA ") < largeFirm::branches) throw Error("The customers documents differ");
    return figures;
});

} // namespace

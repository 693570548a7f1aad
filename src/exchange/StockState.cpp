/*
 * Writes stock as XML issue documents of type "Vyd", either the whole stock of one store or the
 * lines of a single slip. Both builders reduce their source, a joined query or the loaded journal
 * lines, to IssuedLine, and writeLine gives them one common form. They also share
 * station.warehouse: stockStateDocument sets it from the owner row, while issueSlipDocument only
 * reads it as the source, so a slip exported after a stock state names the owner's unit.
 */
#include "exchange/StockState.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Firm.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "exchange/ExchangeDocument.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/db/Walk.h"
#include "platform/files/FileDialogs.h"
#include "platform/system/Progress.h"
#include "platform/text/Numbers.h"

namespace {

/// One line of a "Vyd" document, each value in its written form.
struct IssuedLine {
    // The prices stay numbers because writeLine formats them alike for both builders. VAT and
    // pieces arrive as text, since each builder formats them in its own way.
    QString card;
    QString variant;
    QString name;
    double stockPrice;
    double salePrice;
    QString vat;
    QString pieces;
};

QString price(double value) {
    return text::fixed(value, 2).trimmed();
}

void writeLine(TXMLStreamWriter& writer, const IssuedLine& line) {
    // The start tag is left open here, so the attributes must be written before CloseTag.
    writer.WriteTag("POLOZKA", TagKind::Open, true);
    writer.WriteAttr("KARTA", line.card);
    writer.WriteAttr("VARIANTA", line.variant);
    writer.WriteAttr("NAZEV", EncodeChars(line.name, true));
    writer.WriteAttr("NC1", price(line.stockPrice));
    writer.WriteAttr("PC1", price(line.salePrice));
    writer.WriteAttr("DPH", line.vat);
    writer.WriteAttr("KUSY", line.pieces);
    writer.CloseTag(TagKind::Open);
    writer.WriteTag("POLOZKA", TagKind::Close);
}

} // namespace

QByteArray stockStateDocument(Station& station, StockOf stock, const QString& caption) {
    db::Database& database = station.database;
    {
        // The assignment has to come before openDocument, which takes the warehouse as both source
        // and destination.
        Vlastnik owner(database);
        // Without an owner row the firm names no unit, and the file names none either.
        station.warehouse = owner.first() ? owner.VLA_JED.get() : QString();
    }
    const Sklad variant(database);
    const Sortiment item(database);
    // Only the quantity column differs between the two stores; the stock price and the sale price
    // come from the same columns for both.
    const db::Field& pieces = stock == StockOf::RentalStore ? variant.SKL_STP : variant.SKL_STA;

    // These positions must match the order of the select list below.
    enum { Card, Variant, StockPrice, Pieces, CardFound, Name, SalePrice, Vat };
    db::Sql query("SELECT");
    // The left join keeps a variant whose card is missing, with a null SOR_KAV. The loop
    // recognises such a row by CardFound.
    query << db::list(variant.SKL_KAV, variant.SKL_IND, variant.SKL_SNC, pieces, item.SOR_KAV, item.SOR_NAC,
                      item.SOR_PC1, item.SOR_DAN)
          << "FROM" << variant << "LEFT JOIN" << item << "ON" << item.SOR_KAV.joins(variant.SKL_KAV) << "ORDER BY"
          << variant.SKL_KAV.key() << "," << variant.SKL_IND.key();
    const std::vector<db::Record> records = database.select(query);

    sys::Progress progress(sys::Work::Report, caption, qint64(records.size()));
    TXMLStreamWriter writer;
    writer.Reset();
    writer.WriteDeclaration();
    // The count is that of the rows read, not of the lines written. With five variants, one of
    // them at zero and one without a card, it is 5 while three lines follow.
    openDocument(writer, "Vyd", "0000000000", qint64(records.size()),
                 {{"STOCK_SOURCE", station.warehouse}, {"STOCK_DESTINATION", station.warehouse}, {"UCEL", "001"}});
    for (const db::Record& row : records) {
        // Zero and negative stock is left out, and so is a variant without a card, which would
        // have no name, sale price or VAT.
        if (row.number(Pieces) > 0 && !row.isNull(CardFound)) {
            writeLine(writer, {.card = row.text(Card),
                               .variant = row.text(Variant),
                               .name = row.text(Name),
                               .stockPrice = row.number(StockPrice),
                               .salePrice = row.number(SalePrice),
                               .vat = row.isNull(Vat) ? QString() : text::general(row.number(Vat)),
                               .pieces = text::fixed(row.number(Pieces), 3).trimmed()});
        }
        // Outside the condition, so that skipped rows count towards the total as well.
        progress.step();
    }
    closeDocument(writer);
    return writer.Flush();
}

QByteArray issueSlipDocument(Station& station, const VydejkyPujc& slip) {
    DocumentLines lines;
    // The lines must be loaded before the header is opened, since the header carries their count.
    // Unlike the stock state, each loaded line is written, whatever its quantity.
    GetDokladPujc(station, lines, slip.HLA_DO1, DocumentKind::Issue, warehousePriceMode(station));

    TXMLStreamWriter writer;
    writer.Reset();
    writer.WriteDeclaration();
    openDocument(writer, "Vyd", slip.HLA_DO1, lines.count(),
                 {{"VYSTAVENO", slip.HLA_DVY.asText()},
                  {"STOCK_SOURCE", station.warehouse},
                  {"STOCK_DESTINATION", slip.HLA_ORG},
                  {"UCEL", slip.HLA_TYP}});
    // The walk moves through the loaded lines, and the fields are copied into an IssuedLine for
    // the current one.
    for (const DocumentLines& line : db::each(lines))
        writeLine(writer, {.card = line.DOK_KAV,
                           .variant = line.DOK_IND,
                           .name = line.DOK_NAZ,
                           .stockPrice = line.DOK_NC1,
                           .salePrice = line.DOK_PC1,
                           .vat = line.DOK_DAN.asText(),
                           .pieces = line.DOK_KUS.asText()});
    closeDocument(writer);
    return writer.Flush();
}

void exportIssueSlip(Station& station, const VydejkyPujc& slip) {
    const auto path = files::chooseFileToSave({
        .title = "Uložení XML File",
        .start = slip.HLA_DO1,
        .types = {{"XML soubory", {"xml"}}},
    });
    // The document is built inside the callback, so a cancelled choice reads nothing from the
    // database, and a failure while building falls within writeExchangeFile.
    if (path) writeExchangeFile(*path, [&] { return issueSlipDocument(station, slip); });
}

void ExportStavuSkladu(Station& station) {
    // The lambda fixes the store, which leaves the station and caption parameters that the other
    // transfer exports' builders have.
    runTransferExport(station, {"ExportStavuSkladuPronajemPriPrevoduRoku", " Export stavu skladu při převodu roku",
                                [](Station& station, const QString& caption) {
                                    return stockStateDocument(station, StockOf::RentalStore, caption);
                                }});
}

void ExportStavuSkladuProdej(Station& station) {
    // Shares its caption with the rental store's export; the name before it and the chosen stock
    // tell them apart.
    runTransferExport(station, {"ExportStavuSkladuProdejPriPrevoduRoku", " Export stavu skladu při převodu roku",
                                [](Station& station, const QString& caption) {
                                    return stockStateDocument(station, StockOf::Shop, caption);
                                }});
}

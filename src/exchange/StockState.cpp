#include "exchange/StockState.h"

#include "core/Station.h"
#include "core/tables/Firm.h"
#include "core/tables/Stock.h"
#include "exchange/ExchangeDocument.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/system/Progress.h"
#include "platform/text/Numbers.h"

QByteArray stockStateDocument(Station& station, StockOf stock, const QString& caption) {
    db::Database& database = station.database;
    {
        Vlastnik owner(database);
        // Without an owner row the firm names no unit, and the file names none either.
        station.warehouse = owner.first() ? owner.VLA_JED.get() : QString();
    }
    const Sklad variant(database);
    const Sortiment item(database);
    const db::Field& pieces = stock == StockOf::RentalStore ? variant.SKL_STP : variant.SKL_STA;

    enum { Card, Variant, StockPrice, Pieces, CardFound, Name, SalePrice, Vat };
    db::Sql query("SELECT");
    query << db::list(variant.SKL_KAV, variant.SKL_IND, variant.SKL_SNC, pieces, item.SOR_KAV, item.SOR_NAC,
                      item.SOR_PC1, item.SOR_DAN)
          << "FROM" << variant << "LEFT JOIN" << item << "ON" << item.SOR_KAV.joins(variant.SKL_KAV) << "ORDER BY"
          << variant.SKL_KAV.key() << "," << variant.SKL_IND.key();
    const std::vector<db::Record> records = database.select(query);

    sys::Progress progress(sys::Work::Report, caption, qint64(records.size()));
    TXMLStreamWriter writer;
    writer.Reset();
    writer.WriteDeclaration();
    openDocument(writer, "Vyd", "0000000000", qint64(records.size()),
                 {{"STOCK_SOURCE", station.warehouse}, {"STOCK_DESTINATION", station.warehouse}, {"UCEL", "001"}});
    for (const db::Record& row : records) {
        if (row.number(Pieces) > 0 && !row.isNull(CardFound)) {
            writer.WriteTag("POLOZKA", TagKind::Open, true);
            writer.WriteAttr("KARTA", row.text(Card));
            writer.WriteAttr("VARIANTA", row.text(Variant));
            writer.WriteAttr("NAZEV", EncodeChars(row.text(Name), true));
            writer.WriteAttr("NC1", text::fixed(row.number(StockPrice), 2).trimmed());
            writer.WriteAttr("PC1", text::fixed(row.number(SalePrice), 2).trimmed());
            writer.WriteAttr("DPH", row.isNull(Vat) ? QString() : text::general(row.number(Vat)));
            writer.WriteAttr("KUSY", text::fixed(row.number(Pieces), 3).trimmed());
            writer.CloseTag(TagKind::Open);
            writer.WriteTag("POLOZKA", TagKind::Close);
        }
        progress.step();
    }
    closeDocument(writer);
    return writer.Flush();
}

void ExportStavuSkladu(Station& station) {
    runTransferExport(station, {"ExportStavuSkladuPronajemPriPrevoduRoku", " Export stavu skladu při převodu roku",
                                [](Station& station, const QString& caption) {
                                    return stockStateDocument(station, StockOf::RentalStore, caption);
                                }});
}

void ExportStavuSkladuProdej(Station& station) {
    runTransferExport(station, {"ExportStavuSkladuProdejPriPrevoduRoku", " Export stavu skladu při převodu roku",
                                [](Station& station, const QString& caption) {
                                    return stockStateDocument(station, StockOf::Shop, caption);
                                }});
}

/*
 * Gives the shop's own tables their per-shop names. Invoices, stocktaking and ordered lines pass
 * the name down to shared base classes, while receipts and a few others derive from Table
 * directly.
 */
#include "core/tables/Shop.h"

Faktury::Faktury(db::Database& database) : ShopInvoiceHeader(database, db::perShop("Fak")) {
    // The digits in these field names are not the rates shown: 05 is displayed as 10% and 22 as
    // 20%. Only the titles are set here, so code must still use the old field names.
    HLA_Z05.setTitle("Základ 10%");
    HLA_Z22.setTitle("Základ 20%");
    HLA_D05.setTitle("Daň 10%");
    HLA_D22.setTitle("Daň 20%");
    HLA_TSK.setTitle("Poč.tisk.");
}

JobInvoiceHeader::JobInvoiceHeader(db::Database& database, db::TableName name) : ShopInvoiceHeader(database, name) {}

FakZakazky::FakZakazky(db::Database& database) : JobInvoiceHeader(database, db::perShop("Fma")) {}

FakZakInt::FakZakInt(db::Database& database) : JobInvoiceHeader(database, db::perShop("Fmi")) {}

Uctenky::Uctenky(db::Database& database) : Table(database, db::perShop("Uce")) {}

InveHlav::InveHlav(db::Database& database) : StocktakingHeader(database, db::perShop("Ihl")) {}

InvePol::InvePol(db::Database& database) : StocktakingLine(database, db::perShop("IPl")) {}

InveSkl::InveSkl(db::Database& database) : StocktakingVariant(database, db::perShop("Ips")) {}

// Shared by ObjPol and BlokacePolozky, which each pass in their own table name.
OrderedLine::OrderedLine(db::Database& database, db::TableName name) : Table(database, name) {}

ObjPol::ObjPol(db::Database& database) : OrderedLine(database, db::perShop("OBP")) {}

BlokacePolozky::BlokacePolozky(db::Database& database) : OrderedLine(database, db::perShop("Blo")) {}

PodklPol::PodklPol(db::Database& database) : Table(database, db::perShop("POP")) {}

Pokladna::Pokladna(db::Database& database) : Table(database, db::perShop("Pla")) {}

/*
 * Sums the journal rows of a period into an in-memory table with one row per document, then saves
 * that table as text and prints it. Data flows one way: gatherTurnover() fills the table,
 * SestavaH() saves it and changes its index, and drawTurnover() reads it once runSummary() calls
 * back with a sheet. Purchase value and the three tax bases are accumulated, while taxes and the
 * grand total are worked out from those sums when read. The index in use matters: gathering needs
 * the one by document, printing the one by type.
 */
#include "reports/stock/Turnover.h"

#include "catalogue/Prices.h"
#include "core/Vat.h"
#include "core/tables/Patterns.h"
#include "core/tables/Stock.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"

#include <cmath>

namespace {

/// The taxes are those of today's rates, whatever rates the rows carried.
struct SesObrDokl : db::Table {
    explicit SesObrDokl(VatRates rates) : Table(db::InMemory), rates_(rates) {}

    db::Text SES_DOK{this, "SES_DOK", 10};
    db::Text SES_TYP{this, "SES_TYP", 3}; // the operation of the document's first row
    db::Number SES_HNC{this, "SES_HNC", "", moneyPattern};
    db::Number SES_Z22{this, "SES_Z22", "", moneyPattern};
    db::Number SES_Z05{this, "SES_Z05", "", moneyPattern};
    db::Number SES_Z00{this, "SES_Z00", "", moneyPattern};
    // The tax comes from the document's summed base and is not accumulated row by row, so it
    // follows a change of SES_Z22 without being stored.
    db::Calculated SES_D22{this, "SES_D22", [this] { return vatOn(SES_Z22, rates_.high); }, "", moneyPattern};
    db::Calculated SES_D05{this, "SES_D05", [this] { return vatOn(SES_Z05, rates_.reduced); }, "", moneyPattern};
    // The bases plus the two taxes; SES_HNC stays out. Bases of 1000, 200 and 50 with taxes of 200
    // and 20 give 1470.
    db::Calculated SES_CEL{this, "SES_CEL",
                           [this] { return SES_Z22 + SES_Z05 + SES_Z00 + SES_D05.get() + SES_D22.get(); }, "",
                           moneyPattern};

    db::Index byDocument{this, "SES_DOK", {SES_DOK}};
    // The type leads, so that the documents of one type stand together and can be totalled as a
    // group.
    db::Index byType{this, "SES_TYP", {SES_TYP, SES_DOK}};

private:
    VatRates rates_;
};

// Two rows of one document at the high rate, with DEN_HPC 100 and 50, leave a single row with
// SES_Z22 = 150. The second row finds what the first one posted.
void gatherTurnover(Station& station, SesObrDokl& documents, Period period) {
    Denik journal(station.database);
    journal.setRangeBetween(journal.DAT, {period.from}, {period.to});
    documents.use(documents.byDocument);
    const Configuration& configuration = station.configuration;
    for (bool onRow = journal.first(); onRow; onRow = journal.next()) {
        if (documents.find(documents.byDocument, journal.DEN_DOK.get())) {
            documents.edit();
            documents.SES_HNC += journal.DEN_HNC;
        } else {
            documents.append();
            documents.SES_DOK = journal.DEN_DOK;
            // Set only when the document is first met, so the walk's order decides the type of a
            // document whose rows carry different operations.
            documents.SES_TYP = journal.DEN_OPE;
            documents.SES_HNC = journal.DEN_HNC;
            // The bases start from zero because the additions below run for a new document too.
            documents.SES_Z22 = 0;
            documents.SES_Z05 = 0;
            documents.SES_Z00 = 0;
        }
        // A rate of no class adds to no base.
        const int rate = int(std::lround(journal.DEN_DAN));
        // The rate is compared as the nearest whole number, so 9.99 counts as 10. A row that
        // matches no class has still added its DEN_HNC above.
        if (IsDan22(configuration, rate)) documents.SES_Z22 += journal.DEN_HPC;
        if (IsDan05(configuration, rate)) documents.SES_Z05 += journal.DEN_HPC;
        if (IsDan00(configuration, rate)) documents.SES_Z00 += journal.DEN_HPC;
        // Ends both the edit and the append; the row must be stored before the next journal row
        // searches for its document.
        documents.post();
    }
}

void drawTurnover(Sheet& sheet, SesObrDokl& documents, Period period) {
    beginReport(sheet);
    printHeading(sheet, "Sestava obratu od " + text::date(period.from) + " do " + text::date(period.to));
    sheet.font(9);
    // The captions keep their rates, whatever rates are configured.
    ColumnList list(sheet, {{left(3.0), "Doklad", documents.SES_DOK},
                            {right(2.0), "Cel. Nc", summed(documents.SES_HNC)},
                            {right(2.0), "Cel. PC", summed(documents.SES_CEL)},
                            {right(2.0), "Zák 20%", summed(documents.SES_Z22)},
                            {right(2.0), "Zák 10%", summed(documents.SES_Z05)},
                            {right(2.0), "Zák 0%", summed(documents.SES_Z00)},
                            {right(2.0), "Daň 20%", summed(documents.SES_D22)},
                            {right(2.0), "Daň 10%", summed(documents.SES_D05)}});
    // Relies on the caller having put the table in type order; in document order one type could
    // break into several groups.
    list.groupBy(documents.SES_TYP, [](const QString&) { return "Celkem typ dok."; });
    list.rows(documents);
    list.total("Celkem sestava ");
}

} // namespace

void SestavaH(Station& station, Period period) {
    SesObrDokl documents(station.configuration.vat);
    gatherTurnover(station, documents, period);
    saveTextFile(station, documents, "SestavaObratu.txt");
    // The text file is saved before this switch, while the table is still in document order.
    documents.use(documents.byType);
    // The drawing function holds references to the local table and period, so it may be called
    // only until this function returns.
    runSummary(station, {.rows = documents, .asksDestination = true},
               {Report::Turnover, [&](Sheet& sheet) { drawTurnover(sheet, documents, period); }});
}

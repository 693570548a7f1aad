#include "exchange/DeliveryBasis.h"

#include "catalogue/LinePosting.h"
#include "catalogue/WarehouseLine.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "exchange/RepeatedFailures.h"
#include "platform/db/Transaction.h"
#include "platform/files/Paths.h"
#include "platform/files/XBaseFile.h"
#include "platform/system/Progress.h"

#include <QScopeGuard>

namespace {

struct BasisRow {
    QString card;
    QString variant;
    qint32 count;
};

/// Every row is read, and every quantity checked, before anything is written.
std::vector<BasisRow> rowsCarrying(const QString& number, const QString& path) {
    const files::XBaseFile file(path);
    const files::XBaseField& card = file.field("POD_KAV", "C");
    const files::XBaseField& variant = file.field("POD_IND", "C");
    const files::XBaseField& count = file.field("POD_KSD", "NF");
    const files::XBaseField& document = file.field("POD_PCD", "C");
    std::vector<BasisRow> rows;
    for (qsizetype row = 0; row < file.count(); ++row) {
        const qint32 pieces = file.integer(row, count);
        if (file.text(row, document) == number) rows.push_back({file.text(row, card), file.text(row, variant), pieces});
    }
    return rows;
}

/// A row whose card or variant is missing brings no line, and is named.
bool post(Station& station, const OpenDelivery& delivery, LockedCards& cards, const BasisRow& row) {
    const Sortiment* item = cards.find(row.card);
    if (!item) {
        showFailure("Karta " + row.card + "/" + row.variant + " není v sortimentu ");
        return false;
    }
    Sklad variant(station.database);
    if (!variant.find(variant.KAV, row.card, row.variant)) {
        showFailure("Karta " + row.card + (row.variant.isEmpty() ? "" : "/" + row.variant) + " není ve skladu ");
        return false;
    }
    DocumentLines& lines = delivery.lines;
    lines.append();
    const auto dropUnposted = qScopeGuard([&lines] { lines.cancel(); });
    WarehouseLine line(station, deliveryRules, delivery.header, lines);
    line.takeImported(*item, variant, row.count);
    // No rule of the stock refuses a new line that brings pieces in, so a refusal is the writer's: the card's books
    // could not be written, which ends the run.
    if (!line.post()) throw Error("Karta " + row.card + "/" + row.variant + " nebyla zapsána.");
    return true;
}

/// The grid's lines take no part in a transaction: those of a run that rolls back are taken out again.
void drop(DocumentLines& lines, const std::vector<db::Bookmark>& added) {
    lines.cancel();
    for (const db::Bookmark row : added)
        if (lines.goTo(row)) lines.remove();
}

void postAll(Station& station, const OpenDelivery& delivery, const std::vector<BasisRow>& rows) {
    WarehouseHeader& header = delivery.header;
    const bool isNew = header.state() == db::State::Inserting;
    std::vector<db::Bookmark> added;
    try {
        db::Transaction run(station.database);
        run.protect(header);
        QStringList codes;
        for (const BasisRow& row : rows)
            codes << row.card;
        LockedCards cards = lockItemCards(station.database, codes);
        if (isNew) numberDocument(header, deliveryRules.series, delivery.lock);
        {
            // Gone before the commit shows the messages of the lines.
            sys::Progress progress(sys::Work::Import, "Import podkladů dodávky", qint64(rows.size()));
            for (const BasisRow& row : rows) {
                progress.step();
                if (post(station, delivery, cards, row)) added.push_back(delivery.lines.bookmark());
            }
        }
        run.commit();
    } catch (const std::exception& error) {
        drop(delivery.lines, added);
        if (isNew) delivery.lock.reset();
        throw Error("Import podkladů dodávky se nezdařil, nic z něj nebylo zapsáno.\n" + messageOf(error));
    }
}

} // namespace

void PodkladyImport(Station& station, const OpenDelivery& delivery,
                    const std::function<std::optional<QString>()>& askNumber) {
    const ImportRun run(station);
    if (!run.isStarted()) return sys::showMessage("Úloha importu spuštěna");

    const std::optional<QString> number = askNumber();
    if (!number) return;
    const QString folder = station.configuration.importFolder.trimmed();
    const QString path = files::findFile(folder, basisFileName);
    if (path.isEmpty()) return sys::showMessage("Soubor " + files::path(folder, basisFileName) + " nebyl nalezen ");

    const std::vector<BasisRow> rows = rowsCarrying(number->trimmed().toUpper(), path);
    if (rows.empty()) return;
    // Nothing is numbered or imported for a delivery without its supplier.
    if (delivery.supplier.isBlank()) return sys::showMessage("Není zadán odběratel");
    const RepeatedFailures failures;
    postAll(station, delivery, rows);
}

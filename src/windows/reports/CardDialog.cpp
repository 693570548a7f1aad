/*
 * Asks for an item card and a period and passes them to one of two card reports. A lookup moves
 * the dialog's own item_ cursor, and the displayed name is refreshed from it.
 */
#include "windows/reports/CardDialog.h"

#include "core/DataModules.h"
#include "reports/stock/StockCards.h"
#include "windows/catalogue/items/ItemLookups.h"
#include "windows/core/Overview.h"

// item_ is declared before card_ because the width of the field is read from it.
TSesKartaForm::TSesKartaForm(QWidget* owner, const QString& title, const QString& periodNote)
    : ParameterDialog(owner, title), item_(Data->database),
      card_(form().edit("Číslo karty sortimentu", ui::Kind::Text, item_.SOR_KAV.size())) {
    ui::Display& name = form().display("", item_.SOR_NAC.size()).plain();
    itemField(card_, item_, [this, &name] { name.setText(item_.SOR_NAC); });
    form().note(periodNote);
    periodFields("od data", "do data ", 30);
}

void TSesKartaForm::activated() {
    // With the window at (300, 200), the recorded corner is (200, 160).
    recordAsLastList(pos() + listCorner);
}

namespace {

void askAndReport(QWidget* owner, ui::Offset offset, const QString& card,
                  void (*report)(Station&, const QString&, Period)) {
    TSesKartaForm dialog(owner);
    dialog.placeAt(offset);
    // An empty card leaves the field blank, as reportRentalCard always does.
    if (!card.isEmpty()) dialog.presetCard(card);
    if (dialog.run()) report(*Data, dialog.card(), dialog.period());
}

} // namespace

void reportStockCard(QWidget* owner, ui::Offset offset, const QString& card) {
    askAndReport(owner, offset, card, SestavaK);
}

void reportRentalCard(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, {}, SestavaK2);
}

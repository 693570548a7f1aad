/*
 * Asks for the choices of the stock reports and, after confirmation, passes them with the global
 * Data to the report routines. Current stock and stock as area share one dialog and differ only in
 * the routine given to askAndReport(). The other dialogs add fields of their own to
 * ParameterDialog and turn option positions into the reports' enumerations. Fields made by member
 * initialisers come before those added in a constructor's body, so the declaration order is also
 * the order on the form.
 */
#include "windows/reports/StockDialogs.h"

#include "core/DataModules.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Firm.h"
#include "platform/system/Clock.h"
#include "platform/ui/ListCodes.h"
#include "reports/stock/CurrentStock.h"
#include "reports/stock/StockAtDate.h"
#include "reports/stock/StockMovements.h"
#include "reports/stock/Turnover.h"
#include "windows/catalogue/items/ItemCodeLists.h"
#include "windows/reports/DocumentOverviewDialogs.h"
#include "windows/reports/ParameterDialog.h"
#include "windows/warehouse/TransferTypes.h"

namespace {

/// The cards of a stock report: all, those in the store, or those of one kind or one group. A code field is open only
/// while its choice is taken, and is looked up only when it is left by a key: a code left by the mouse goes as typed.
class TSesAktStavSkl : public ParameterDialog {
public:
    explicit TSesAktStavSkl(QWidget* owner) : ParameterDialog(owner, "Aktuální sestava skladu") {
        choice_.onChange([this] {
            // Options count from 0 and the variants from 1, hence the subtraction: a variant of
            // value 3 belongs to the option at position 2. choice() adds the 1 back, so the order
            // of the captions must follow the enumeration.
            kind_.setEnabled(choice_.chosen() == CardChoice::OfKind - 1);
            group_.setEnabled(choice_.chosen() == CardChoice::OfGroup - 1);
        });
        codeField<TPrehledDruhSort>(kind_);
        codeField<TPrehledSkupSorti>(group_);
        // The handler above runs on a change, so the two fields are closed here for the opening.
        kind_.setEnabled(false);
        group_.setEnabled(false);
    }

    CardChoice choice() const {
        // The code is sent only with the variant it belongs to; text left in the other, disabled
        // field is ignored.
        const auto variant = CardChoice::Variant(choice_.chosen() + 1);
        if (variant == CardChoice::OfKind) return {variant, kind_.text()};
        if (variant == CardChoice::OfGroup) return {variant, group_.text()};
        return {variant};
    }

private:
    /// A code that is found becomes the stored one; any other opens the picker, and cancelling that keeps the text.
    template <class List>
    void codeField(ui::Edit& edit) {
        // `codes` is local and so captured by value in the handlers, which outlive this call;
        // `edit` belongs to the dialog's form and is captured by reference.
        const ui::Codes codes = ui::codesIn<List>(this);
        const auto pick = [&edit, codes] {
            const std::optional<QString> chosen = codes.pick(edit.text());
            if (chosen) edit.set(*chosen);
            return chosen.has_value();
        };
        edit.onLookup(pick).onTabExit([this, &edit, codes, pick](bool) {
            // Leaving by Tab with a known code replaces the typed text by the key of the list's
            // record, which is read straight after find(). An empty or unknown code opens the
            // picker, and the focus returns to the field if nothing is picked.
            if (const QString typed = edit.text().trimmed(); !typed.isEmpty() && codes.find(typed))
                edit.set(List::key().asText());
            else if (!pick())
                focus(edit);
        });
    }

    ui::Options& choice_ = form().options({"Přehled veškerého materiálu", "Přehled pouze se zásobou",
                                           "Přehled za druh sortimentu", "Přehled za skupinu sorimentu"});
    ui::Edit& kind_ = form().editBeside(choice_, CardChoice::OfKind - 1, "Druh sortimentu");
    ui::Edit& group_ = form().editBeside(choice_, CardChoice::OfGroup - 1, "Skupina sortimentu");
};

// `report` is a plain function pointer, so a routine can share this dialog only if it takes
// exactly a Station and a CardChoice.
void askAndReport(QWidget* owner, ui::Offset offset, void (*report)(Station&, const CardChoice&)) {
    TSesAktStavSkl dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) report(*Data, dialog.choice());
}

/// The day, what to list and in which order.
class TSesSkl : public ParameterDialog {
public:
    explicit TSesSkl(QWidget* owner) : ParameterDialog(owner, "Sestava S - skladové zásoby") {
        exportBox("Exportovat data do souboru XLS ( MS Excel )");
    }

    QDate day() const { return day_.date(); }
    // Position 0 is the first caption of its group; any other position counts as the second. Here
    // and in order(), a third option would need its own case.
    StockListing listing() const { return listing_.chosen() == 0 ? StockListing::Property : StockListing::Free; }
    StockOrder order() const { return order_.chosen() == 0 ? StockOrder::ByCard : StockOrder::ByName; }

private:
    // These three initialisers run before the constructor's body, which is why the export box
    // comes after them on the form.
    ui::Edit& day_ = form().date("Sestava skladu k datu", sys::today());
    ui::Options& listing_ =
        form().group("Typ sestavy").options({"Přehled stavu majetku", "Přehled  disponibilní zásoby"});
    ui::Options& order_ =
        form().group("Třídění sestavy").options({"Třídit dle čísla karty", "Třídit dle názvu položky "});
};

/// Only the period.
class TSesH : public ParameterDialog {
public:
    explicit TSesH(QWidget* owner) : ParameterDialog(owner, "Sestava H - obrat skladu") {
        periodFields("Sestava obratu  od  data");
    }
};

/// The period and an issue type, without which "Start" does not close.
class TSesVydSklOdDo : public ParameterDialog {
public:
    explicit TSesVydSklOdDo(QWidget* owner) : ParameterDialog(owner, "Přehled výdejů za období") {
        periodFields("Přehled dokl. vyst. od data");
        type_ = &form()
                     .edit("Typ skladového pohybu")
                     .codes(transferTypeCodes(this, TypVydeje::ofIssueSlips, typePickerOffset));
        form().note("Doklady zařazeny na základě data vystavení dokladu");
        exportBox();
    }

    QString type() const { return type_->text(); }

private:
    static constexpr ui::Offset typePickerOffset{80, 90};

    // Blanks alone count as no type. Returning false keeps the dialog open, with the focus in the
    // field to be filled.
    bool confirm() override {
        if (!type_->text().trimmed().isEmpty()) return true;
        focus(*type_);
        return false;
    }

    ui::Edit* type_;
};

} // namespace

void reportIssuesByType(QWidget* owner, ui::Offset offset) {
    TSesVydSklOdDo dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SesPohybuVyd(*Data, dialog.period(), dialog.type(), dialog.exports());
}

void reportTurnover(QWidget* owner, ui::Offset offset) {
    TSesH dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SestavaH(*Data, dialog.period());
}

void reportStockMovements(QWidget* owner, ui::Offset offset) {
    TSesPohSklOdDo dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SesPohybuSkl(*Data, dialog.period(), dialog.exports());
}

void reportStockAtDate(QWidget* owner, std::optional<ui::Offset> offset) {
    TSesSkl dialog(owner);
    if (offset) dialog.placeAt(*offset);
    // The period's first day comes from the firm's record and is not asked for; the day chosen in
    // the dialog closes the period. With an opening on 1 January and 31 March chosen, the report
    // gets 1 January to 31 March.
    const QDate opening = Vlastnik(Data->database).VLA_POC;
    if (dialog.run()) SestavaS(*Data, dialog.listing(), dialog.order(), {opening, dialog.day()}, dialog.exports());
}

void reportCurrentStock(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, SesAktStavSkl);
}

void reportStockAsArea(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, SesPloSkl);
}

#include "windows/reports/StockDialogs.h"

#include "core/DataModules.h"
#include "platform/ui/ListCodes.h"
#include "reports/stock/CurrentStock.h"
#include "windows/catalogue/items/ItemCodeLists.h"
#include "windows/reports/ParameterDialog.h"

namespace {

/// The cards of a stock report: all, those in the store, or those of one kind or one group. A code field is open only
/// while its choice is taken, and is looked up only when it is left by a key: a code left by the mouse goes as typed.
class TSesAktStavSkl : public ParameterDialog {
public:
    explicit TSesAktStavSkl(QWidget* owner) : ParameterDialog(owner, "Aktuální sestava skladu") {
        choice_.onChange([this] {
            kind_.setEnabled(choice_.chosen() == CardChoice::OfKind - 1);
            group_.setEnabled(choice_.chosen() == CardChoice::OfGroup - 1);
        });
        codeField<TPrehledDruhSort>(kind_);
        codeField<TPrehledSkupSorti>(group_);
        kind_.setEnabled(false);
        group_.setEnabled(false);
    }

    CardChoice choice() const {
        const auto variant = CardChoice::Variant(choice_.chosen() + 1);
        if (variant == CardChoice::OfKind) return {variant, kind_.text()};
        if (variant == CardChoice::OfGroup) return {variant, group_.text()};
        return {variant};
    }

private:
    /// A code that is found becomes the stored one; any other opens the picker, and cancelling that keeps the text.
    template <class List>
    void codeField(ui::Edit& edit) {
        const ui::Codes codes = ui::codesIn<List>(this);
        const auto pick = [&edit, codes] {
            const std::optional<QString> chosen = codes.pick(edit.text());
            if (chosen) edit.set(*chosen);
            return chosen.has_value();
        };
        edit.onLookup(pick).onTabExit([this, &edit, codes, pick](bool) {
            if (const QString typed = edit.text().trimmed(); !typed.isEmpty() && codes.find(typed))
                edit.set(List::key().asText());
            else if (!pick())
                focus(edit);
        });
    }

    ui::Options& choice_ = form().options({"Přehled veškerého materiálu", "Přehled pouze se zásobou",
                                           "Přehled za druh sortimentu", "Přehled za skupinu sorimentu"});
    ui::Edit& kind_ = form().edit("Druh sortimentu");
    ui::Edit& group_ = form().edit("Skupina sortimentu");
};

void askAndReport(QWidget* owner, ui::Offset offset, void (*report)(Station&, const CardChoice&)) {
    TSesAktStavSkl dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) report(*Data, dialog.choice());
}

} // namespace

void reportCurrentStock(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, SesAktStavSkl);
}

void reportStockAsArea(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, SesPloSkl);
}

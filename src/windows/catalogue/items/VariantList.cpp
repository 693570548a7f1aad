/*
 * Shows the variants of one card and, from the current variant, its movements or its repricing
 * history. `showVariants` owns the variant cursor and the list window for as long as the list
 * runs. The history windows get a fresh cursor each time, narrowed by `showRows` before they open,
 * so the list's own range and row stay as they were.
 */
#include "windows/catalogue/items/VariantList.h"

#include "catalogue/Variants.h"
#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "windows/catalogue/items/VariantPicker.h"
#include "windows/core/Overview.h"

using ui::titled;
using ui::wide;

namespace {

// Sets no range itself: it shows whatever rows the cursor it is given has been limited to.
struct TKartaPohyb : ui::ListWindow {
    static constexpr ui::Offset offset{40, -50};

    TKartaPohyb(QWidget* owner, const DenikPujc& row) : ListWindow(owner, "Skladová karta varianty") {
        placeAt(offset);
        columns({row.DEN_DAT, row.DEN_DOK, row.DEN_OPE, row.DEN_KUS, row.DEN_HPC, row.DEN_ZAS, row.DEN_HNC, row.DEN_DAN,
                 row.DEN_REF, row.DEN_POZ, row.DEN_PRN});
    }
};

// Relies on the caller's range in the same way, here over the repricing lines.
struct TPrehledPrcKarta : ui::ListWindow {
    static constexpr ui::Offset offset{40, -50};

    TPrehledPrcKarta(QWidget* owner, const PrecPol& line) : ListWindow(owner, "Přehled přecenění karty") {
        placeAt(offset);
        columns({line.PRP_DAT, line.PRP_DO1, line.PRP_STP, line.PRP_ZNP, line.PRP_ZPP, line.PRP_NS1,
                 line.PRP_NC1, line.PRP_PS5, line.PRP_PC5, line.PRP_PS1, line.PRP_PC1, line.PRP_PS2,
                 line.PRP_PC2, line.PRP_PS3, line.PRP_PC3, line.PRP_PS4, line.PRP_PC4, line.PRP_PS6,
                 line.PRP_PC6, line.PRP_PS7, line.PRP_PC7, line.PRP_REF, line.PRP_DPH, line.PRP_KDY});
    }
};

// Keeps a reference to the caller's cursor but its own copy of the card code, so adding a variant
// and asking for the average price need no current row and also work on an empty list.
class TPrehledVariant : public CodeList {
public:
    TPrehledVariant(QWidget* owner, Sklad& variants, const QString& card)
        : CodeList(owner, "Přehled variant karty " + card,
                   {variants.SKL_KAV, variants.SKL_IND, titled(variants.SKL_SNC, "NC"), variants.SKL_POP,
                    variants.SKL_STP, variants.SKL_MEN, wide(variants.SKL_POZ)}),
          variant_(variants), card_(card) {
        // One key value keeps all variants of the card; `showRows` passes two and so narrows to a
        // single variant.
        variants.setRange(variants.KAV, card);
        command("F2 Nový", Qt::Key_F2, [this] {
            enterNewVariant(this, variant_, card_);
        }).onlyIf(userHas(Right::NewItem));
        // This entry gets no key and an empty action, so it opens no editor.
        command("F4 Oprava", {}); // a stock price changes by repricing alone
        rowCommand("F10 Karta", Qt::Key_F10, [this] { showRows<DenikPujc, TKartaPohyb>(); });
        rowCommand("F12  Ceny", Qt::Key_F12, [this] { showRows<PrecPol, TPrehledPrcKarta>(); });
        command(Qt::Key_F11, [this] { showAveragePrice(); });
    }

private:
    /// The current variant's rows of another table.
    template <class Rows, class View>
    void showRows() {
        // `rows` must be declared before `view`, which is built on its fields and has to be
        // destroyed first.
        Rows rows(Data->database);
        rows.setRange(rows.KAV, variant_.SKL_KAV, variant_.SKL_IND);
        View view(this, rows);
        view.run();
    }

    // The average is asked for the whole card in the rental store, whichever variant is current.
    void showAveragePrice() const {
        const double price = GetAvgSklCenu(Data->database, card_, Ledger::RentalStore);
        sys::showMessage("Průměrná skladová cena ( vážený průměr ) je " + text::fixed(price, 2, 12));
    }

    Sklad& variant_;
    QString card_;
};

} // namespace

// The window refers to the cursor, so the cursor is declared first and outlives it.
void showVariants(QWidget* owner, const QString& card, ui::Offset offset) {
    Sklad variants(Data->database);
    TPrehledVariant list(owner, variants, card);
    list.placeAt(offset);
    list.run();
}

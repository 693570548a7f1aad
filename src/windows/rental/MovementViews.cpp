/*
 * Shows rental movements, the holders of a card and its bookings in lists that only read. The
 * three detail windows have cursors of their own, narrowed by a range and in two cases also by a
 * filter, so browsing them does not move the shared cursors. The overview of all movements is the
 * exception and works directly on `Data->ffZapujDen`.
 */
#include "windows/rental/MovementViews.h"

#include "core/DataModules.h"
#include "reports/DataSestavy.h"
#include "reports/rental/StateListings.h"
#include "windows/catalogue/items/JournalView.h"

namespace {

struct TKartaZapujcky : ui::ListWindow {
    static constexpr ui::Offset offset{40, 30};

    TKartaZapujcky(QWidget* list, const SkladPujc& state) : ListWindow(list, "Karta zápůjčky") {
        placeAt(offset);
        // All three values of the state row limit the range, so movements of the same card under
        // another SKL_EXT or SKL_POS stay out.
        row.setRange(row.KAV, state.SKL_EXT, state.SKL_POS, state.SKL_KAV);
        columns({row.ZAP_DAT, row.ZAP_OPE, row.ZAP_DOK, row.ZAP_SKU, row.ZAP_KUS, row.ZAP_STA, row.ZAP_KAV, row.ZAP_EXT,
                 row.ZAP_POS, row.ZAP_RAD});
        navigator();
    }

    ZapujDen row{Data->database};
};

struct TRozpisStavuZap : ui::ListWindow {
    static constexpr ui::Offset offset{40, 30};

    TRozpisStavuZap(QWidget* list, const QString& card) : ListWindow(list, "Rozpis zápůjčení položky") {
        placeAt(offset);
        state.setRange(state.PUJ, card);
        // A row whose state is 0 has nothing out at present and is no holder: 5 stays in the list,
        // 0 is dropped.
        state.setFilter([this] { return state.SKL_STA > 0; });
        columns({state.SKL_EXT, ui::wide(state.SKL_FIR), state.SKL_STA, state.SKL_KAV, state.SKL_NAC, state.SKL_POC});
        navigator();
        // The cursor itself is passed on, so the movement card opens for the row that is current
        // when the key is pressed.
        rowCommand("F10 Karta", Qt::Key_F10, [this] { showMovementCard(this, state); });
        command("F8 Tisk", Qt::Key_F8, [this, card] {
            TDataSestavy(*Data).preview(itemHolders(Data->database, card));
            state.first();
        });
    }

    SkladPujc state{Data->database};
};

struct TRozpisStavuBlo : ui::ListWindow {
    static constexpr ui::Offset offset{40, 30};

    TRozpisStavuBlo(QWidget* list, const QString& card) : ListWindow(list, "Rozpis blokace položky") {
        placeAt(offset);
        line.setRange(line.KAV, card);
        // Lines without pieces hold nothing back, so they are left out.
        line.setFilter([this] { return line.BLO_KUS > 0; });
        columns({ui::wide(line.BLO_ODB), line.BLO_DOK, line.BLO_KUS, line.BLO_NAC, line.BLO_KAV, line.BLO_PC1});
        navigator();
    }

    PujcBlokPol line{Data->database};
};

} // namespace

void showMovementCard(QWidget* list, const SkladPujc& state) {
    TKartaZapujcky(list, state).run();
}

void showHolders(QWidget* list, const QString& card) {
    TRozpisStavuZap(list, card).run();
}

void showBookings(QWidget* list, const QString& card) {
    TRozpisStavuBlo(list, card).run();
}

TPrehledPohZap::TPrehledPohZap(QWidget* owner) : Overview(owner, "Přehled pohybů na zápůjčkách") {
    ZapujDen& row = Data->ffZapujDen;
    // Sets the order by day whatever order the shared cursor had before.
    row.use(row.DAT);
    columns({row.ZAP_DAT, row.ZAP_SKU, row.ZAP_EXT, row.ZAP_POS, row.ZAP_DOK, row.ZAP_OPE, row.ZAP_KAV, row.ZAP_KUS,
             row.ZAP_STA, row.ZAP_RAD});
    navigator();
    command("F5 Hledej", Qt::Key_F5, [this, &row] { TPohybyHledej(this, row.DOK, row.DAT, row.KAH).run(); });
    rememberHeight(WindowSize::PohHeight);
}

/*
 * Shows the stock journal in an overview on the shared cursor and offers a search by document, day
 * or card. The search gets its indexes from the same cursor, so the row it finds is the one where
 * the overview stands.
 */
#include "windows/catalogue/items/JournalView.h"

#include "core/DataModules.h"

TPohybyHledej::TPohybyHledej(QWidget* owner, const db::Index& document, const db::Index& day, const db::Index& card)
    : SearchDialog(owner,
                   {{"Hledej dle čísla dokladu", document},
                    {"Hledej datum skladového pohybu", day},
                    {"Hledej číslo karty", card}},
                   ui::EnterInText::MovesOn) {}

TPrehledPohybu::TPrehledPohybu(QWidget* owner) : Overview(owner, "Přehled účetních pohybů skladu") {
    DenikPujc& row = Data->ffDenikPujc;
    // Opens the journal in date order.
    row.use(row.DAT);
    columns({row.DEN_DAT, row.DEN_KDY, row.DEN_KAV, row.DEN_IND, row.DEN_DOK, row.DEN_OPE, row.DEN_KUS, row.DEN_HNC,
             row.DEN_HPC, row.DEN_DAN, row.DEN_REF, row.DEN_ZAS});
    navigator();
    // `row` refers to Data's cursor, not to a local copy, so the command can still use it after
    // the constructor ends.
    command("F5 Hledej", Qt::Key_F5, [this, &row] { TPohybyHledej(this, row.DOK, row.DAT, row.KAV).run(); });
    rememberHeight(WindowSize::PohHeight);
}

#include "windows/catalogue/items/JournalView.h"

#include "core/DataModules.h"
#include "platform/ui/SearchDialog.h"

namespace {

struct TPohybyHledej : ui::SearchDialog {
    TPohybyHledej(QWidget* owner, const Journal& journal)
        : SearchDialog(owner,
                       {{"Hledej dle čísla dokladu", journal.DOK},
                        {"Hledej datum skladového pohybu", journal.DAT},
                        {"Hledej číslo karty", journal.KAV}},
                       ui::EnterInText::MovesOn) {}
};

} // namespace

TPrehledPohybu::TPrehledPohybu(QWidget* owner) : Overview(owner, "Přehled účetních pohybů skladu") {
    DenikPujc& row = Data->ffDenikPujc;
    row.use(row.DAT);
    columns({row.DEN_DAT, row.DEN_KDY, row.DEN_KAV, row.DEN_IND, row.DEN_DOK, row.DEN_OPE, row.DEN_KUS, row.DEN_HNC,
             row.DEN_HPC, row.DEN_DAN, row.DEN_REF, row.DEN_ZAS});
    navigator();
    command("F5 Hledej", Qt::Key_F5, [this, &row] { TPohybyHledej(this, row).run(); });
    rememberHeight(WindowSize::PohHeight);
}

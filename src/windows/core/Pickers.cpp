#include "windows/core/Pickers.h"

#include "core/DataModules.h"
#include "core/OwnUnits.h"

using ui::wide;

namespace {

/// A form may be left open: Enter on an empty list chooses the empty code.
void chooseEvenNothing(ui::ListWindow& list) {
    list.setChoosing(true);
    list.key(Qt::Key_Return, [&list] { list.accept(); });
}

} // namespace

TPrehledFormaUhrady::TPrehledFormaUhrady(QWidget* owner)
    : CodeList(owner, "Přehled forem úhrady", {Data->ffFormaUhrady.FUH_FUH, wide(Data->ffFormaUhrady.FUH_NAC)}) {
    chooseEvenNothing(*this);
    grid().allowDelete();
}

TPrehledFormaDopravy::TPrehledFormaDopravy(QWidget* owner)
    : CodeList(owner, "Přehled forem dopravy", {Data->ffFormaDopravy.FDO_FDO, wide(Data->ffFormaDopravy.FDO_NAC)}) {
    chooseEvenNothing(*this);
    grid().allowDelete();
}

TPrehledTypOdb::TPrehledTypOdb(QWidget* owner)
    : CodeList(owner, "Přehled typů odběretelů", {Data->ffTypOdberatele.ESK_SKU, wide(Data->ffTypOdberatele.ESK_NAC)}) {
    showEditingDisabled();
}

TPrehledTypSlevOdb::TPrehledTypSlevOdb(QWidget* owner)
    : CodeList(owner, "Přehled množstevních slev", {Data->ffTypSlevOdb.ESL_TYP, wide(Data->ffTypSlevOdb.ESL_NAC)}) {
    showEditingDisabled();
}

TPrehledPobocek::TPrehledPobocek(QWidget* owner)
    : CodeList(owner, "Přehled vnitřních poboček",
               {Data->ffProdejny.ORG_KOD, wide(Data->ffProdejny.ORG_NAC), Data->ffProdejny.ORG_MES,
                Data->ffProdejny.ORG_ULI, Data->ffProdejny.ORG_PSC}) {
    statusBar();
    grid().allowDelete([] { deleteOwnUnit(Data->ffProdejny); });
}

/*
 * Sets up the code lists on the cursors of Data, each with its code first and a wide name column,
 * placed at its own offset. They differ in what may be changed: payment and transport forms can be
 * deleted and may be left without a choice, the two lists of customer types show their editing
 * disabled, and units are deleted through a routine of their own.
 */
#include "windows/core/Pickers.h"

#include "core/DataModules.h"
#include "core/OwnUnits.h"

using ui::wide;

namespace {

/// A form may be left open: Enter on an empty list chooses the empty code.
void chooseEvenNothing(ui::ListWindow& list) {
    list.setChoosing(true);
    // Enter goes straight to accept() without looking for a current row, which is why it also
    // closes an empty list.
    list.key(Qt::Key_Return, [&list] { list.accept(); });
}

} // namespace

// Static, because the constructor needs it for the columns it passes to the base class, before the
// object itself is built.
const db::Field& TPrehledFormaUhrady::key() {
    return Data->ffFormaUhrady.FUH_FUH;
}

TPrehledFormaUhrady::TPrehledFormaUhrady(QWidget* owner)
    : CodeList(owner, "Přehled forem úhrady", {key(), wide(Data->ffFormaUhrady.FUH_NAC)}) {
    placeAt(offset);
    chooseEvenNothing(*this);
    grid().allowDelete();
}

const db::Field& TPrehledFormaDopravy::key() {
    return Data->ffFormaDopravy.FDO_FDO;
}

TPrehledFormaDopravy::TPrehledFormaDopravy(QWidget* owner)
    : CodeList(owner, "Přehled forem dopravy", {key(), wide(Data->ffFormaDopravy.FDO_NAC)}) {
    placeAt(offset);
    chooseEvenNothing(*this);
    grid().allowDelete();
}

const db::Field& TPrehledTypOdb::key() {
    return Data->ffTypOdberatele.ESK_SKU;
}

TPrehledTypOdb::TPrehledTypOdb(QWidget* owner)
    : CodeList(owner, "Přehled typů odběretelů", {key(), wide(Data->ffTypOdberatele.ESK_NAC)}) {
    placeAt(offset);
    showEditingDisabled();
}

const db::Field& TPrehledTypSlevOdb::key() {
    return Data->ffTypSlevOdb.ESL_TYP;
}

TPrehledTypSlevOdb::TPrehledTypSlevOdb(QWidget* owner)
    : CodeList(owner, "Přehled množstevních slev", {key(), wide(Data->ffTypSlevOdb.ESL_NAC)}) {
    placeAt(offset);
    showEditingDisabled();
}

const db::Field& TPrehledPobocek::key() {
    return Data->ffProdejny.ORG_KOD;
}

TPrehledPobocek::TPrehledPobocek(QWidget* owner)
    : CodeList(owner, "Přehled vnitřních poboček",
               {key(), wide(Data->ffProdejny.ORG_NAC), Data->ffProdejny.ORG_MES, Data->ffProdejny.ORG_ULI,
                Data->ffProdejny.ORG_PSC}) {
    placeAt(offset);
    statusBar();
    // Units are deleted by deleteOwnUnit() in place of the grid's default deletion used by the
    // payment and transport forms.
    grid().allowDelete([] { deleteOwnUnit(Data->ffProdejny); });
}

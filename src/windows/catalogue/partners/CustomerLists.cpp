/*
 * Provides two lists of customers over the shared cursor `Data->ffOdberatele`: a picker and a
 * fuller overview that also leads to the branches. The common base positions the cursor, adds the
 * search and holds the add and correct steps. Each derived constructor sets its own columns and
 * then calls `addEditing()`. Since the editor, the search and both lists work on one cursor, a
 * move in any of them changes the current customer for the others.
 */
#include "windows/catalogue/partners/CustomerLists.h"

#include "catalogue/Customers.h"
#include "core/DataModules.h"
#include "platform/ui/SearchDialog.h"
#include "windows/catalogue/partners/BranchList.h"
#include "windows/catalogue/partners/CustomerEditor.h"

using ui::wide;

namespace {

// Each prompt is paired with the index that its search uses.
struct TOdbHle : ui::SearchDialog {
    TOdbHle(QWidget* owner, Odberatele& customer)
        : SearchDialog(owner, {{"Hledej názvu odběratele", customer.NAC},
                               {"Hledej alias odběratele", customer.ALI},
                               {"Hledej IČO odběratele ", customer.ICO},
                               {"Hledej interní číslo odběratele", customer.KOD}}) {}
};

} // namespace

// The cursor is first placed through the `KOD` index and only then does `GetLastOdb()` run, so a
// position that it sets is the one that stays.
CustomerList::CustomerList(QWidget* owner, ui::Offset editorOffset)
    : Overview(owner, "Přehled odběratelů"), editorOffset_(editorOffset) {
    Data->ffOdberatele.findNearest(Data->ffOdberatele.KOD, QString());
    Data->GetLastOdb();
    navigator();
    command("F5 Hledej", Qt::Key_F5, [this] { TOdbHle(this, Data->ffOdberatele).run(); });
}

// Left to the derived constructors so that they decide where these commands stand among their own.
void CustomerList::addEditing() {
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { correctCustomer(); }).onlyIf(userHas(Right::EditCustomer));
    command("F2 Nový", Qt::Key_F2, [this] { addCustomer(); }).onlyIf(userHas(Right::NewCustomer));
}

// The new row must exist before the editor is built, which then leaves out the discount pages.
void CustomerList::addCustomer() {
    appendCustomer(Data->ffOdberatele);
    if (runEditor()) storeNewCustomer(Data->ffOdberatele);
}

void CustomerList::correctCustomer() {
    auto& customer = Data->ffOdberatele;
    // Held across both the editor and the storing, so it must be created before `runEditor()`.
    const PartnerEdit edit(customer);
    if (runEditor()) storeCorrectedCustomer(customer);
}

// A new form is built for each run, because it picks its pages and its radio button from the
// current row during construction.
bool CustomerList::runEditor() {
    return TOdberateleForm(this, editorOffset_).run();
}

// ---- The picker

TPrehledOdberatelu::TPrehledOdberatelu(QWidget* owner) : CustomerList(owner, editorOffset) {
    auto& customer = Data->ffOdberatele;
    // clang-format off
    columns({customer.EXT_ICO, wide(customer.EXT_NAC), customer.EXT_MES, customer.EXT_ULI, customer.EXT_PSC,
             customer.EXT_ALI, customer.EXT_TEL, customer.EXT_FAX, customer.EXT_EML, customer.EXT_MOB, customer.EXT_WWW,
             customer.EXT_KOD, customer.EXT_CIS, customer.EXT_POB, customer.EXT_DIC, customer.EXT_UCE, customer.EXT_BAN,
             customer.EXT_POR, customer.EXT_AKT, customer.EXT_VLA, customer.EXT_POZ, customer.EXT_TYP});
    // clang-format on
    addEditing();
}

// The current customer is handed over before the base class finishes the window, whatever the
// result, so cancelling remembers it too.
void TPrehledOdberatelu::done(int result) {
    Data->SetLastOdb();
    CustomerList::done(result);
}

// ---- The overview

TPrehledOdb::TPrehledOdb(QWidget* owner) : CustomerList(owner, editorOffset) {
    auto& customer = Data->ffOdberatele;
    // clang-format off
    columns({customer.EXT_ICO, wide(customer.EXT_NAC), customer.EXT_ALI, customer.EXT_TEL, customer.EXT_ULI,
             customer.EXT_KOD, customer.EXT_CIS, customer.EXT_POB, customer.EXT_DIC, customer.EXT_MES, customer.EXT_PSC,
             customer.EXT_UCE, customer.EXT_BAN, customer.EXT_FAX, customer.EXT_EML, customer.EXT_MOB, customer.EXT_WWW,
             customer.EXT_POR, customer.EXT_AKT, customer.EXT_VLA, customer.EXT_POZ, customer.EXT_TYP, customer.EXT_SPL,
             customer.EXT_CEN, customer.EXT_TY1, customer.EXT_TY2,
             customer.EXT_FUH, customer.EXT_FDO,
             customer.EXT_OLD, customer.EXT_KO1,
             customer.EXT_KO2, customer.EXT_UVM,
             customer.EXT_DLU, customer.EXT_SLE, customer.EXT_KAL,
             customer.EXT_STR});
    // clang-format on
    rowCommand("F10 Pobočky", Qt::Key_F10, [this] { showBranches(); });
    // Called after F10 has been added, so the branches command is registered ahead of F4 and F2.
    addEditing();
    statusBar();
    rememberHeight(WindowSize::OdbHeight);
}

// The branch list narrows `Data->ffOdbPob` to this customer; its destructor lifts that range when
// this function returns.
void TPrehledOdb::showBranches() {
    TPrehledOdbPob branches(this, Data->ffOdberatele.EXT_KOD, Data->ffOdberatele.EXT_NAC);
    branches.run();
}

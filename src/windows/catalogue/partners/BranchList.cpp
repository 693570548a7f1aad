/*
 * Lists the branches of one customer on the shared cursor `Data->ffOdbPob`. The constructor
 * narrows that cursor to the customer and the destructor widens it again, so the range lasts
 * exactly as long as the window. Adding and correcting use the same editor form, and the row is
 * stored only after the form has been confirmed.
 */
#include "windows/catalogue/partners/BranchList.h"

#include "catalogue/Customers.h"
#include "core/DataModules.h"
#include "rental/History.h"
#include "windows/catalogue/partners/BranchEditor.h"
#include "windows/core/Overview.h"
#include "windows/rental/StateOfBranch.h"

TPrehledOdbPob::TPrehledOdbPob(QWidget* owner, const QString& customer)
    : ListWindow(owner, "Přehled zápůjčních míst"), customer_(customer) {
    placeAt(offset);
    auto& branch = Data->ffOdbPob;
    // The customer code alone is the key here, so every branch of that customer stays in range.
    branch.setRange(branch.KOD, customer);
    // clang-format off
    columns({branch.POS_KOD, ui::wide(branch.POS_FIR), branch.POS_ZAK,
             branch.POS_PO1, branch.POS_ULI, branch.POS_MES, branch.POS_HLA, branch.POS_PSC, branch.POS_KO1,
             branch.POS_TE1, branch.POS_FA1, branch.POS_EM1, branch.POS_REF, branch.POS_POC, branch.POS_ZME,
             branch.POS_UVM, branch.POS_SPL, branch.POS_CEN, branch.POS_TY1, branch.POS_TY2, branch.POS_FUH,
             branch.POS_FDO, branch.POS_OLD, branch.POS_POB});
    // clang-format on
    grid().allowDelete([&branch] { deleteBranch(branch); });

    navigator();
    command("F2 Nový", Qt::Key_F2, [this] { addBranch(); }).onlyIf(userHas(Right::NewCustomer));
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { correctBranch(); }).onlyIf(userHas(Right::EditCustomer));
    rowCommand("F10 Zápůjčka", Qt::Key_F10,
               [this, &branch] { TPrehledStavuZap(this, branch.POS_HLA, branch.POS_KOD).run(); });
    rowCommand(Qt::CTRL | Qt::Key_F12,
               [&branch] { GetHist(Data->database, Data->HistoriePujcky, branch.POS_HLA, branch.POS_KOD); });
}

// Delegates to the other constructor, so range, columns and commands are set up in one place and
// only the title differs.
TPrehledOdbPob::TPrehledOdbPob(QWidget* owner, const QString& customer, const QString& customerName)
    : TPrehledOdbPob(owner, customer) {
    setWindowTitle("Přehled distr. míst " + customerName);
}

// The cursor is shared: a range left on it would hide the other customers' branches from its next
// user.
TPrehledOdbPob::~TPrehledOdbPob() {
    table().clearRange();
}

// Appending comes before the form is built, because the form looks for the inserting state to
// leave out the discounts.
void TPrehledOdbPob::addBranch() {
    appendBranch(Data->ffOdbPob, customer_);
    if (TOdbPobForm(this).run()) storeNewBranch(Data->ffOdbPob);
}

void TPrehledOdbPob::correctBranch() {
    auto& branch = Data->ffOdbPob;
    // This object lives until the function returns, so it spans both the form and the storing. The
    // form must be created after it.
    const PartnerEdit edit(branch);
    if (TOdbPobForm(this).run()) storeCorrectedBranch(branch);
}

/*
 * Edits one warehouse document: its partner and details, its lines in a grid over
 * Data->DokladObsah, and its number and total in the footer. Taking a partner copies the name into
 * the header and fills the address, and a stored document goes through the same step when it is
 * opened. New and posted lines alike pass through WarehouseLineEditor and are posted only after it
 * agrees. A kind with an import gets its lines by F9 as well, and during that run Escape and
 * printing are held back.
 */
#include "windows/warehouse/WarehouseWindow.h"

#include "core/DataModules.h"
#include "exchange/DeliveryBasis.h"
#include "reports/DataSestavy.h"
#include "windows/exchange/DeliveryBasisDialog.h"
#include "windows/warehouse/TransferTypes.h"
#include "windows/warehouse/WarehouseLineEditor.h"

#include <QPushButton>

namespace {

ui::Columns lineColumns(DocumentLines& line) {
    return {line.DOK_KAV, line.DOK_IND, ui::wide(line.DOK_NAZ), line.DOK_NC1, line.DOK_KUS, line.DOK_NCC,
            line.DOK_PC1, line.DOK_PCC, line.DOK_PCS,           line.DOK_SLP, line.DOK_DAN, line.DOK_DPH,
            line.DOK_SKU, line.DOK_POM, line.DOK_VAP,           line.DOK_PRV, line.DOK_CIS};
}

} // namespace

// `kind` is held by reference and must outlive the window. The field and the address are both
// built on partnerForm_, so it has to be declared before them.
WarehouseWindow::WarehouseWindow(QWidget* list, const WarehouseKind& kind)
    : DocumentWindow(list, kind.title, kind.header, kind.rules.series, kind.cancelledPrint), kind_(kind),
      partnerForm_(form().column()), partnerField_(partnerForm_.edit(kind.partner.label, kind.partner.code)),
      address_(partnerForm_) {
    partnerField_.codes(partnerCodes(this));
    addDetails(form().column());
    lineGrid(lineColumns(Data->DokladObsah));
    footer().display(kind.numberLabel, kind.header.HLA_DO1).bold();
    footer().beside().display("Celkem v NC", kind.header.HLA_NCA).bold();
    if (kind.hasNotes) notesKey();
    // A key alone: the window's bar holds no button for it.
    if (kind.importsLines) key(Qt::Key_F9, [this] { importLines(); });
    // The list owns this picker, since the window itself is still under construction.
    if (!isNew()) takeStoredPartner(list);
}

void WarehouseWindow::addDetails(ui::Form& details) {
    details.edit(kind_.dayLabel, kind_.day);
    details.edit(kind_.referenceLabel, kind_.header.HLA_DO2);
    if (kind_.typeGroup)
        details.edit("Typ výdeje", kind_.header.HLA_TYP).codes(transferTypeCodes(this, kind_.typeGroup));
    if (kind_.invoiceTotal) details.edit("Celk.částka", *kind_.invoiceTotal);
}

ui::Codes WarehouseWindow::partnerCodes(QWidget* owner) {
    // An unchanged code still matches the address on show, so only a changed one clears it.
    const auto cancelled = [this] {
        if (partnerField_.isChanged()) address_.clear();
    };
    return kind_.partner.codes(
        {.owner = owner, .offset = partnerPickerOffset, .taken = [this] { takePartner(); }, .cancelled = cancelled});
}

void WarehouseWindow::takePartner() {
    const WarehousePartner& partner = kind_.partner;
    kind_.header.HLA_NAC = partner.name;
    address_.show(partner.name, partner.street, partner.town, partner.postcode);
}

void WarehouseWindow::takeStoredPartner(QWidget* list) {
    const ui::Codes codes = partnerCodes(list);
    const QString stored = kind_.partner.code.trimmed();
    // A code that is found also leaves the cursor on its row, which takePartner reads. If the
    // picker is left without a choice, only the name stored in the header is shown.
    if (const std::optional<QString> code = codes.find(stored) ? stored : codes.pick(stored)) {
        kind_.partner.code = *code;
        takePartner();
    } else {
        address_.show(kind_.header.HLA_NAC, {}, {}, {});
    }
}

bool WarehouseWindow::isHeaderComplete() const {
    return !kind_.partner.code.isBlank();
}

void WarehouseWindow::editLine() {
    WarehouseLine line(*Data, kind_.rules, kind_.header, Data->DokladObsah);
    WarehouseLineEditor editor(this, kind_, line);
    if (editor.edit()) line.post();
}

void WarehouseWindow::importLines() {
    // Success is read from the document no longer being new, not from a result of the import.
    takeNumberBy([this](std::optional<db::EditLock>& lock) {
        PodkladyImport(*Data, {kind_.header, kind_.partner.code, Data->DokladObsah, lock},
                       [this] { return askBasisNumber(this); });
        return !isNew();
    });
}

bool WarehouseWindow::isImporting() const {
    return kind_.importsLines && Data->importRunning;
}

void WarehouseWindow::escape() {
    if (!isImporting()) DocumentWindow::escape();
}

bool WarehouseWindow::printDocument() {
    if (isImporting()) return false;
    return TDataSestavy(*Data).print(kind_.printout());
}

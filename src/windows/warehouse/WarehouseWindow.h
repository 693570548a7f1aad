#pragma once

#include "windows/documents/AddressLines.h"
#include "windows/documents/DocumentWindow.h"
#include "windows/warehouse/WarehouseKind.h"

/// The window of an issue slip, a receipt, a delivery or a return to a supplier.
class WarehouseWindow : public DocumentWindow {
public:
    /// For a stored document whose partner no longer exists, the partner's picker opens at once.
    WarehouseWindow(QWidget* list, const WarehouseKind& kind);

private:
    static constexpr ui::Offset partnerPickerOffset{0, 90, ui::Anchor::LastList};

    void addDetails(ui::Form& details);
    ui::Codes partnerCodes(QWidget* owner);
    void takePartner();
    void takeStoredPartner(QWidget* list);

    bool isHeaderComplete() const override;
    QWidget& partnerField() const override { return partnerField_; }
    void addLine() override { editLine(); }
    void correctLine() override { editLine(); }
    void editLine();
    bool printDocument() override;
    /// F9: the lines that the basis file holds for a number.
    void importLines();
    /// While an import runs, the window neither closes nor prints.
    bool isImporting() const;
    void escape() override;

    const WarehouseKind& kind_;
    ui::Form& partnerForm_;
    ui::Edit& partnerField_;
    AddressLines address_;
};

#pragma once

#include "windows/documents/DocumentList.h"
#include "windows/warehouse/WarehouseKind.h"

/// What the lists of the four warehouse documents share.
class WarehouseList : public DocumentList {
protected:
    WarehouseList(QWidget* owner, const WarehouseKind& kind);

    /// Where the dialogs of "Sestavy" open.
    static constexpr ui::Offset transferOverviewOffset{130, 70}, deliveryOverviewOffset{130, 50};

private:
    void newDocument() override;
    void editDocument() override;
    void printDocument() override;
    void loadLines() const;
    void runWindow();

    WarehouseKind kind_;
};

/// Issue slips to other units of the firm.
struct TVydejkyPrehled : WarehouseList {
    explicit TVydejkyPrehled(QWidget* owner);
};

/// Receipts from other units of the firm.
struct TPrijemkyPrehled : WarehouseList {
    explicit TPrijemkyPrehled(QWidget* owner);
};

/// Deliveries from suppliers.
struct TDodavkyPrehled : WarehouseList {
    explicit TDodavkyPrehled(QWidget* owner);
};

/// Returns to suppliers.
struct TVratkyPrehled : WarehouseList {
    explicit TVratkyPrehled(QWidget* owner);
};

#pragma once

#include "platform/ui/Editor.h"
#include "windows/warehouse/WarehouseKind.h"

/// Asks for the item, the variant and the quantity of a new line, or for another quantity of a posted one.
class WarehouseLineEditor : public ui::Editor {
public:
    WarehouseLineEditor(QWidget* owner, const WarehouseKind& kind, WarehouseLine& line);

    /// True when the line is ready to be posted. One whose card or variant no longer exists is not even shown.
    bool edit();

private:
    static constexpr ui::Offset offset{250, 45, ui::Anchor::LastList};

    void addStockFigures(StockShown shown);
    bool prepareCorrection();
    // The stock as it would be without this line.
    void showCardStock();
    void showVariantStock();

    bool confirm() override;
    bool passes(ui::Edit& field);

    WarehouseLine& line_;
    ui::Edit* card_;
    ui::Edit* variant_;
    ui::Edit* count_;
    ui::Display* variantStock_ = nullptr;
    ui::Display* cardStock_ = nullptr;
    ui::Display* notLent_ = nullptr;
};

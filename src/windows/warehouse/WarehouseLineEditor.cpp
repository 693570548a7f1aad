/*
 * Shows one warehouse line in a form whose fields are bound to the line's own row, and checks what
 * is typed there. An accepted card or variant goes to the WarehouseLine, after which the stock
 * figures are shown anew from the cursors in Data. A posted line is first looked up again and has
 * its card and variant locked, so that only the quantity can change. Nothing is posted here:
 * edit() tells the caller whether to do so.
 */
#include "windows/warehouse/WarehouseLineEditor.h"

#include "core/DataModules.h"
#include "platform/text/Numbers.h"
#include "windows/catalogue/items/ItemLookups.h"

#include <QPushButton>

namespace {

/// Amounts, stock figures and the quantity stand in one column of this width.
constexpr int figureColumns = 12;

} // namespace

WarehouseLineEditor::WarehouseLineEditor(QWidget* owner, const WarehouseKind& kind, WarehouseLine& line)
    : Editor(owner, kind.lineTitle), line_(line) {
    placeAt(offset);
    DocumentLines& row = line.row();
    card_ = &itemField(form().edit("Karta sort.", row.DOK_KAV), [this] {
        line_.takeItem(Data->ffSortiment);
        showCardStock();
    });
    variant_ = &variantField(form().beside().edit({}, row.DOK_IND), *card_, [this] {
        line_.takeVariant(Data->ffSklad);
        showVariantStock();
    });
    form().display({}, row.DOK_NAZ);
    form().display("Prodejní cena ", row.DOK_PC1).columns(figureColumns);
    form().display("Nákupní cena", row.DOK_NC1).columns(figureColumns);
    form().display("Sazba DPH", row.DOK_DAN).columns(figureColumns);
    addStockFigures(kind.stockShown);

    count_ = &form().edit(kind.countLabel, row.DOK_KUS).limit(kind.countDigits).columns(figureColumns);
    // Text that is no whole number is refused before takeCount sees it; takeCount can refuse a
    // number too.
    count_->check([this](QString& text) {
        const std::optional<qint64> count = text::parseInteger(text);
        return count && line_.takeCount(*count);
    });
}

void WarehouseLineEditor::addStockFigures(StockShown shown) {
    const auto figure = [this](const QString& label) { return &form().display(label, figureColumns).alignRight(); };
    // Figures not made here stay null, and the show methods pass over them.
    if (shown == StockShown::Variant) variantStock_ = figure("Zás. na skladě (účetně)");
    if (shown != StockShown::VariantAndCard) return;
    variantStock_ = figure("Zás. varianta (účetně)");
    cardStock_ = figure("Zás. sklad ( účetně )");
    notLent_ = figure("Zás. sklad  volné");
}

bool WarehouseLineEditor::edit() {
    return (line_.isNew() || prepareCorrection()) && run();
}

bool WarehouseLineEditor::prepareCorrection() {
    const DocumentLines& row = line_.row();
    // These finds also set the cursors from which the prices and the stock figures are read below,
    // so they come first.
    if (!Data->ffSortiment.find(Data->ffSortiment.KAV, row.DOK_KAV) ||
        !Data->ffSklad.find(Data->ffSklad.KAV, row.DOK_KAV, row.DOK_IND))
        return false;
    line_.takeMissingPrices(Data->ffSortiment, Data->ffSklad);
    showCardStock();
    showVariantStock();
    card_->setEnabled(false);
    variant_->setEnabled(false);
    return true;
}

void WarehouseLineEditor::showCardStock() {
    if (!cardStock_) return;
    // The line's own effect is taken out: with 12 in SOR_MAJ and a posted change of -3 this is 15,
    // and with 4 in SOR_PUJ the second figure is 11.
    const double owned = Data->ffSortiment.SOR_MAJ - line_.postedChange();
    cardStock_->setText(text::general(owned));
    notLent_->setText(text::general(owned - Data->ffSortiment.SOR_PUJ));
}

void WarehouseLineEditor::showVariantStock() {
    if (variantStock_) variantStock_->setText(text::general(Data->ffSklad.SKL_STP - line_.postedChange()));
}

/// With the mouse a field can be passed by, or the item changed under a variant and a quantity already checked.
bool WarehouseLineEditor::confirm() {
    return (!line_.isNew() || passes(*variant_)) && passes(*count_);
}

bool WarehouseLineEditor::passes(ui::Edit& field) {
    focus(field);
    return moveTo(confirmButton());
}

#include "windows/rental/RepairShops.h"

#include "core/DataModules.h"
#include "platform/ui/Editor.h"
#include "rental/RepairShops.h"
#include "windows/catalogue/partners/PartnerCodes.h"

namespace {

/// The shop that the cursor stands on, or its new row. Only the fields of the chosen type can be filled.
class TEditaceOpravnaForm : public ui::Editor {
public:
    static constexpr ui::Offset offset{40, 40}, partnerPickerOffset{0, 50}, unitPickerOffset{0, 90};

    explicit TEditaceOpravnaForm(QWidget* owner);

private:
    bool confirm() override;
    bool isInternal() const { return type_.chosen() == 1; }
    /// Enables the fields of the chosen type and empties the others.
    void showType(bool emptyOthers);

    Opravny& shop_;
    ui::Edit& name_;
    ui::Options& type_;
    ui::Edit& customer_;
    ui::Edit& branch_;
    ui::Edit& unit_;
};

TEditaceOpravnaForm::TEditaceOpravnaForm(QWidget* owner)
    : Editor(owner, "Editace položky "), shop_(DataPujc->ffOpravny), name_(form().edit(shop_.OPR_NAC)),
      type_(form().options({"Externí opravna ( odběratel )", "Interní opravna ( vnitřní jednotka )"})),
      customer_(form().edit(shop_.OPR_EXT).codes(customerCodes({this, partnerPickerOffset}))),
      branch_(form().edit(shop_.OPR_EXP)),
      unit_(form().edit(shop_.OPR_ORG).codes(ownUnitCodes({this, unitPickerOffset}))) {
    const ui::Codes branches = branchCodes(
        {this, partnerPickerOffset}, [this] { return shop_.OPR_EXT.get(); },
        [this] { return shop_.OPR_EXT.trimmed(); });
    // Unlike the other two, a branch picker cancelled from its button leaves no code behind.
    branch_.codes(branches).onLookup(
        [this, branches] { branch_.set(branches.pick(branch_.text().trimmed()).value_or("")); });
    type_.choose(shop_.OPR_TYP == RepairShopType::internal ? 1 : 0);
    showType(false);
    type_.onChange([this] { showType(true); });
    placeAt(offset);
}

void TEditaceOpravnaForm::showType(bool emptyOthers) {
    customer_.setEnabled(!isInternal());
    branch_.setEnabled(!isInternal());
    unit_.setEnabled(isInternal());
    if (!emptyOthers) return;
    for (ui::Edit* other : isInternal() ? std::vector{&customer_, &branch_} : std::vector{&unit_})
        other->set({});
}

/// With the mouse, or back from the name, "Zapiš" is reached past the codes of the chosen type; they are checked as if
/// left, so that no shop is stored without its customer's branch or its own unit.
bool TEditaceOpravnaForm::confirm() {
    for (ui::Edit* field : isInternal() ? std::vector{&unit_} : std::vector{&customer_, &branch_}) {
        focus(*field);
        if (!moveTo(confirmButton())) return false;
    }
    shop_.OPR_TYP = isInternal() ? RepairShopType::internal : RepairShopType::external;
    ZapisOpravny(shop_);
    return true;
}

} // namespace

TPrehledOpravenPlny::TPrehledOpravenPlny(QWidget* owner)
    : CodeList(owner, "Přehled opraven",
               {DataPujc->ffOpravny.OPR_KOD, ui::wide(DataPujc->ffOpravny.OPR_NAC), DataPujc->ffOpravny.OPR_TYP,
                DataPujc->ffOpravny.OPR_EXT, DataPujc->ffOpravny.OPR_EXP, DataPujc->ffOpravny.OPR_ORG}) {
    navigator();
    command("F2 Nový", Qt::Key_F2, [this] {
        table().append();
        DataPujc->ffOpravny.OPR_TYP = RepairShopType::external;
        editShop();
    });
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { editShop(); });
}

void TPrehledOpravenPlny::editShop() {
    TEditaceOpravnaForm(this).runOn(table());
}

TPrehledOpraven::TPrehledOpraven(QWidget* owner)
    : CodeList(owner, "Přehled opraven", {DataPujc->ffOpravny.OPR_KOD, ui::wide(DataPujc->ffOpravny.OPR_NAC)}) {
    grid().hideTitles();
}

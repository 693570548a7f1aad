/*
 * Builds a two-column form whose fields work directly on the counters of the shared ffCiselnik
 * cursor. The constructor is all there is to it: running the dialog and ending it are left to
 * ui::Editor.
 */
#include "windows/core/NumberSeriesEditor.h"

#include "core/DataModules.h"

TCisRadyEdit::TCisRadyEdit(QWidget* owner) : Editor(owner, "Editace číselných řad", {.cancel = "Strono"}) {
    auto& counters = Data->ffCiselnik;
    ui::Form& left = form().column();
    left.edit("Příjemky od dodavatele", counters.CIS_PPD);
    left.edit("Příjemky z jiného skladu", counters.CIS_PPU);
    left.edit("Vratka dodavateli", counters.CIS_VRP);
    left.edit("Výdejky na jiný sklad", counters.CIS_VPU);
    left.edit("Faktury pronájem externí", counters.CIS_FAN);
    // With saleInvoicesInRentSeries set in the configuration's traits, this counter is still shown
    // but cannot be edited.
    left.edit("Faktury odprodej", counters.CIS_FAO).setDisabled(Data->configuration.traits().saleInvoicesInRentSeries);
    left.edit("Zápůjčky", counters.CIS_PUJ);
    left.edit("Vratky zápůjček", counters.CIS_VRA);

    ui::Form& right = form().column();
    right.edit("Inventury Brelinda", counters.CIS_ISP);
    right.edit("Doklady přecenění", counters.CIS_PRC);
    right.edit("Faktury pronájem interní", counters.CIS_FAI);
    right.edit("Nabídky pronájmu", counters.CIS_NAB);
    right.edit("Rezervace Brelinda", counters.CIS_PBL);
    right.edit("Protokoly o poškození", counters.CIS_REP);
    right.edit("Obecné faktury", counters.CIS_FAL);
}

/*
 * Lists the phases of one offer and edits them in a small dialog. Both windows work on the shared
 * cursor `DataPujc->ffNabFazePopis`, which the list limits to the offer and closes when it goes.
 */
#include "windows/offers/OfferPhases.h"

#include "core/DataModules.h"

using ui::wide;

TPrehledFazi::TPrehledFazi(QWidget* owner, const QString& offer) : ListWindow(owner, "Přehled fází") {
    placeAt(offset);
    NabFazePopis& phase = DataPujc->ffNabFazePopis;
    phase.use(phase.DO1);
    phase.setRange(phase.DO1, offer);
    phase.first();
    columns({phase.NFA_FAZ, wide(phase.NFA_NAC), phase.NFA_DO1, phase.NFA_UID});
    // The offer's number is captured by value, because the key is pressed long after the
    // constructor's reference may have ended.
    command("F2 Nový", Qt::Key_F2, [this, &phase, offer] {
        phase.append();
        // The dialog has no field for the offer; without this the new row would fall outside the
        // list's range.
        phase.NFA_DO1 = offer;
        TPopisFazeEdit(this).runOn(phase);
    });
    rowCommand("F4 Oprava", Qt::Key_F4, [this, &phase] { TPopisFazeEdit(this).runOn(phase); });
    grid().allowDelete();
}

TPrehledFazi::~TPrehledFazi() {
    DataPujc->ffNabFazePopis.close();
}

TPopisFazeEdit::TPopisFazeEdit(QWidget* owner) : Editor(owner, "Editace názvu fáze") {
    placeAt(offset);
    NabFazePopis& phase = DataPujc->ffNabFazePopis;
    constexpr int phaseDigits = 3;
    form().edit("Číslo fáze", phase.NFA_FAZ).limit(phaseDigits);
    form().edit("Název fáze", phase.NFA_NAC);
}

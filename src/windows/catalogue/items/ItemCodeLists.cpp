/*
 * Builds the windows for the code lists of item cards, together with the small editors for their
 * rows. Each list names its code field through key(), shows it beside the name, and places itself
 * at its own offset. Four of them register an editor type through editIn(). Lists and editors meet
 * on the same shared cursors of Data, so an editor works on the row where its list's cursor
 * stands, and no row is passed between them.
 */
#include "windows/catalogue/items/ItemCodeLists.h"

#include "core/DataModules.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Editor.h"

using ui::wide;

namespace {

struct TDruhSortiEdit : ui::Editor {
    static constexpr ui::Offset offset{30, 55};

    explicit TDruhSortiEdit(QWidget* owner) : Editor(owner, "Editace druhu sortimentu") {
        placeAt(offset);
        SortiDruh& kind = Data->ffSortiDruh;
        // The code without outer blanks must fill the whole field: if SDR_SKU holds 3 characters,
        // "12 " counts as 2 and is refused, and so is an empty code.
        const auto isWholeCode = [&kind](const QString& code) { return code.trimmed().size() == kind.SDR_SKU.size(); };
        form().edit("Číselný kod druhu", kind.SDR_SKU).check(isWholeCode);
        form().edit("Název druhu", kind.SDR_NAC);
    }
};

// Edits a group's code, name and handling price per kilogram, the last being the one field with a
// check.
struct TSortiSkupEdit : ui::Editor {
    static constexpr ui::Offset offset{30, 55};

    explicit TSortiSkupEdit(QWidget* owner) : Editor(owner, "Editace položky skupiny") {
        placeAt(offset);
        SortiSkup& group = Data->ffSortiSkup;
        // A blank price passes and so does 0; "-1" is refused. Blank is tested first, so
        // toNumber() never sees an empty text.
        const auto isNotNegative = [](const QString& price) {
            return text::isBlank(price) || text::toNumber(price) >= 0;
        };
        form().edit("Kód skupiny", group.SSK_SKU);
        form().edit("Název skupiny", group.SSK_NAC);
        form().edit("Cena manipulace bez DPH / Kg", group.SSK_CMN).check(isNotNegative);
    }
};

// Neither field has a check here, unlike the code of a kind.
struct TSortiPskEdit : ui::Editor {
    static constexpr ui::Offset offset{30, 55};

    explicit TSortiPskEdit(QWidget* owner) : Editor(owner, "Editace položky podskupiny") {
        placeAt(offset);
        form().edit("Kód poskupiny sortimentu", Data->ffSortiPodSkp.SPK_SKU);
        form().edit("Název podskupiny", Data->ffSortiPodSkp.SPK_NAC);
    }
};

struct TSortiVyrobceEdit : ui::Editor {
    static constexpr ui::Offset offset{30, 55};

    explicit TSortiVyrobceEdit(QWidget* owner) : Editor(owner, "Editace položky výrobce") {
        placeAt(offset);
        form().edit("Kód výrobce", Data->ffSortiVyrobce.SVR_CIS);
        form().edit("Název výrobce", Data->ffSortiVyrobce.SVR_NAC);
    }
};

} // namespace

// Static, because the constructor calls it while the base class is still being initialised. It
// returns a reference to the field of the shared cursor, which belongs to Data.
const db::Field& TPrehledDruhSort::key() {
    return Data->ffSortiDruh.SDR_SKU;
}

TPrehledDruhSort::TPrehledDruhSort(QWidget* owner)
    : CodeList(owner, "Druhy sortimentu", {key(), wide(Data->ffSortiDruh.SDR_NAC)}) {
    placeAt(offset);
    editIn<TDruhSortiEdit>();
    // Deletion is switched on explicitly, here and in the list of units; the other three
    // constructors do not ask for it.
    grid().allowDelete();
}

const db::Field& TPrehledSkupSorti::key() {
    return Data->ffSortiSkup.SSK_SKU;
}

TPrehledSkupSorti::TPrehledSkupSorti(QWidget* owner)
    : CodeList(owner, "Přehled skupin sortimentu", {key(), wide(Data->ffSortiSkup.SSK_NAC)}) {
    placeAt(offset);
    // The action writes 0 to the handling price on the shared cursor. It suits a row that is just
    // being begun; on a stored group it would wipe the price.
    editIn<TSortiSkupEdit>([] { Data->ffSortiSkup.SSK_CMN = 0; });
}

const db::Field& TPrehledPodSkSort::key() {
    return Data->ffSortiPodSkp.SPK_SKU;
}

TPrehledPodSkSort::TPrehledPodSkSort(QWidget* owner)
    : CodeList(owner, "Podskupiny sortimentu", {key(), wide(Data->ffSortiPodSkp.SPK_NAC)}) {
    placeAt(offset);
    editIn<TSortiPskEdit>();
}

const db::Field& TPrehledVyrobci::key() {
    return Data->ffSortiVyrobce.SVR_CIS;
}

TPrehledVyrobci::TPrehledVyrobci(QWidget* owner)
    : CodeList(owner, "Přehled výrobců", {key(), wide(Data->ffSortiVyrobce.SVR_NAC)}) {
    placeAt(offset);
    editIn<TSortiVyrobceEdit>();
}

const db::Field& TPrehledMje::key() {
    return Data->ffMjeJed.MJE_TYP;
}

// Registers no editor window, in contrast to the four lists above, and sets up only its grid.
TPrehledMje::TPrehledMje(QWidget* owner)
    : CodeList(owner, "Přehled měr.jednotek", {key(), wide(Data->ffMjeJed.MJE_NAC)}) {
    placeAt(offset);
    grid().allowDelete();
}

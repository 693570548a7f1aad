/*
 * Draws three boxes that form one frame when printed in the order supplier, recipient, dates.
 * Their stops each add up to a width of 19, and the later boxes have no top border of their own
 * but rely on the one above. A row given without stops uses those of the row before it, so the
 * order of rows within a box matters too.
 */
#include "reports/invoices/InvoiceHead.h"

#include "reports/documents/Parties.h"

void printSupplierBox(Sheet& sheet, const Vlastnik& owner, const SupplierHead& box) {
    // The first two stops share 8.5, so the name's width only moves the division between them: 7.3
    // leaves 1.2 for the label beside it, 7.0 leaves 1.5. The columns to the right stay in place.
    const auto stops = [](double nameWidth, const QString& borders) {
        return Stops(leftEdge, {left(nameWidth), left(8.5 - nameWidth), left(3.5), left(3.0), left(4.0)})
            .padded()
            .bordered(borders);
    };
    const QString town = owner.VLA_PSC.get() + ' ' + owner.VLA_MES.trimmed();
    sheet.row(stops(box.firstNameWidth, "LT T RT T RT"),
              {"Dodavatel:", "IČO:", owner.VLA_ICO.trimmed(), box.numberLabel, box.number});
    // Both branches print three rows, so the box has the same height with and without the bank.
    if (box.isTaxDocument) {
        sheet.row(stops(7.3, "L - R T RT"),
                  {owner.VLA_FIR.trimmed(), "DIČ:", owner.VLA_DIC.trimmed(), "Název banky:", owner.VLA_BAN.trimmed()});
        sheet.row({owner.VLA_ULI.trimmed(), "", "", "Číslo ban.účtu:", owner.VLA_UCE.trimmed()});
        sheet.row(stops(7.0, "L - - LB RB"), {town, "", "", "Konst.symbol:", owner.VLA_KOS});
    } else {
        sheet.row(stops(7.0, "L - - T RT"), {owner.VLA_FIR.trimmed(), "DIČ:", owner.VLA_DIC.trimmed()});
        sheet.row(stops(7.0, "L - - - R"), {owner.VLA_ULI.trimmed()});
        sheet.row({town});
    }
    sheet.row(stops(7.0, "LB B B B RB"), {owner.VLA_ZAP.trimmed()});
}

void printRecipientBox(Sheet& sheet, const Parties& parties) {
    const auto& [owner, customer, branch] = parties;
    Stops box = Stops(leftEdge, {left(2.5), left(7.0), left(2.5), left(1.5), left(1.5), left(4.0)}).padded();
    sheet.row(box.bordered("L R - - - R"), {"Příjemce:", "", "Odběratel", "", "", "IČO:" + customer.EXT_ICO.get()});
    sheet.row({"", branch.POS_FIR.trimmed(), "", "", "", "DIČ:" + customer.EXT_DIC.trimmed()});
    sheet.row({"", branch.POS_ULI.trimmed()});
    // Only the last row changes: the postcode moves to the right of its stop, next to the town.
    // Its borders close the left half and leave the right one open for the rest of the customer's
    // address.
    box[0].justify = print::Justify::Right;
    sheet.row(box.bordered("LB B L - - R"), {branch.POS_PSC, branch.POS_MES.trimmed(), "", customer.EXT_NAC});
}

void printDatesBox(Sheet& sheet, const Odberatele& customer, const std::vector<DatesLine>& lines) {
    const Stops box = Stops(leftEdge, {left(5.0), left(4.5), right(2.5), left(7.0)}).padded();
    for (size_t index = 0; index < lines.size(); ++index) {
        const DatesLine& line = lines[index];
        // The last line is tested first, so a single line closes the box instead of opening it.
        // Lines in between keep the stops of the first. The customer's full address needs at least
        // two lines.
        if (index + 1 == lines.size())
            sheet.stops(box.bordered("LB RB B RB"));
        else if (index == 0)
            sheet.stops(box.bordered("L - L R"));
        if (index == 0)
            sheet.row({line.label, line.value, "", customer.EXT_ULI});
        else if (index == 1)
            sheet.row({line.label, line.value, customer.EXT_PSC, customer.EXT_MES});
        else
            sheet.row({line.label, line.value, line.referenceLabel, line.reference});
    }
}

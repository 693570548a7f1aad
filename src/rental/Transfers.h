#pragma once

// Reserved pieces lent on a new contract: a reservation to its own customer, a damage protocol's lines to a repair
// shop. Both go in one transaction, and lend a line only together with its release.

#include <QDate>
#include <QString>

struct PujcBloHlav;
struct PujcVadyHlav;
struct Station;

/// What a transfer came to.
struct Transferred {
    QString contract; ///< the new contract's number; empty when none was made
    int lines = 0;    ///< how many lines it lent
};

/// What the clerk typed into the dialog of a reservation's transfer.
struct ReservationTransfer {
    QDate issued; ///< the contract's day of issue (`HLA_DVS`)
    QString order;
    QString vehicle;
    QString driver;
};

/// F10 of the reservation list, on the reservation that the cursor stands on; the cursor is left on it, not in edit.
///
/// Under the reservation's edit lock and in one transaction: at its first line of a count above 0 a contract is made
/// (`numberDocument`, series `CIS_PUJ`) with the reservation's customer, branch, name and price list, the dialog's
/// texts and the user's initials; the discount is not carried over. Each line of the reservation (`BLO_TYP` not 1)
/// with a count and a card is checked for its release and its lending (KontrolaStavuKartaPujc with the arguments of
/// the reservation's table, each showing its own message), then lent (ZapisPohybuZap, operation "001", on the day of
/// issue) and released (ZapisPohybuBlokPujc, `BLO_KUS` 0), both or neither. A refused line keeps its count and its
/// reservation, and the reservation stays open; otherwise it is closed, also when nothing was lent. When a contract
/// was made, shows "Převod na zápůjčku " + its number + " dokončen !".
///
/// Throws RowLocked while another station edits the reservation. A database failure, or a writer that refuses a
/// card it holds locked, rolls the whole transfer back: the first throws, the second shows "Nepotvrzen zápis do
/// karty" and answers no contract.
Transferred transferReservation(Station& station, PujcBloHlav& reservation, const ReservationTransfer& typed);

/// F10 of the protocol list: the protocol's lines (`BLO_TYP` 1) whose `BLO_OPR` is `repairShop` (trimmed), lent on a
/// new contract to the customer branch that the register gives for that repair shop. The protocol is the cursor's
/// row and is left there, not in edit.
///
/// Refuses, changing nothing, with "Typ " + code + " nenalezen v číselníku opraven." for an unknown repair shop, with
/// "Odběratel " + customer + " nenalezen v seznamu odběratelů" for its unknown (or empty) customer, and with
/// "Pobočka odběratele " + customer + "/" + branch + " nenalezen v seznamu poboček odběratelů" for its unknown
/// branch. Otherwise, as transferReservation() in one transaction under the protocol's edit lock: the contract is
/// dated today, `HLA_DO2` is the protocol's number, its price list is the branch's `POS_CEN` or, when that is blank,
/// the customer's `EXT_CEN`, its name `POS_FIR`. A refused line keeps its count and reservation; the protocol is
/// closed in any case, even when nothing moves, and lines of other repair shops can still be transferred later.
///
/// Ends with "Převod na zápůjčku " + the number + " dokončen, převedeno " + the lines lent + " položek !" when a
/// contract was made, and otherwise (a refusal above included) with "Není co převádět, nebo převod již proveden !".
/// Throws as transferReservation() does.
Transferred transferToRepairShop(Station& station, PujcVadyHlav& protocol, const QString& repairShop);

/// The final message of a protocol's transfer that moved nothing; also shown after Storno in the choice of the shop.
inline constexpr auto nothingToTransfer = "Není co převádět, nebo převod již proveden !";

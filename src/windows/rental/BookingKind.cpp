#include "windows/rental/BookingKind.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "rental/Bookings.h"
#include "reports/documents/Bookings.h"
#include "windows/rental/BookingCommands.h"

namespace {

ui::Columns listColumnsOf(BookingHeader& header, const ui::Column& reference) {
    return {header.HLA_DAT, header.HLA_DO1, reference,      ui::wide(header.HLA_NAC), header.HLA_KDO, header.HLA_EXP,
            header.HLA_ODB, header.HLA_ODP, header.HLA_EDT, header.HLA_PRN,           header.HLA_REF, header.HLA_TSK,
            header.HLA_CEN, header.HLA_SLE};
}

/// An open reservation is red from the day on which it expires, and blue before.
ui::RowColours reservationColours(const BookingHeader& header) {
    if (!header.HLA_PRN) return {};
    return {.text = header.HLA_EXP.get() <= sys::today() ? QColor(Qt::red) : QColor(Qt::blue)};
}

/// A marked protocol is yellow; an open one is red from the day by which it was to be settled, marked or not.
ui::RowColours protocolColours(const PujcVadyHlav& protocol) {
    ui::RowColours colours;
    if (protocol.HLA_STA.get() == "A") colours = {.text = Qt::black, .background = Qt::yellow};
    if (protocol.HLA_PRN && protocol.HLA_EXP.get() <= sys::today()) colours.text = Qt::red;
    return colours;
}

/// Marked lines are yellow, and lines that still hold pieces red.
ui::RowColours damageLineColours(const PujcBlokPol& line) {
    return {.text = line.BLO_KUS > 0 ? Qt::red : Qt::black, .background = line.BLO_SEL ? Qt::yellow : Qt::white};
}

} // namespace

BookingKind reservationKind() {
    PujcBloHlav& reservation = DataPujc->ffPujcBloHlav;
    PujcBlokPol& line = DataPujc->ffPujcBlokPol;
    return {
        .header = reservation,
        .lineKind = BookingLineKind::reservation,
        .series = &Ciselnik::CIS_PBL,
        .printout = [&reservation] { return reservationDocument(*Data, reservation); },
        .listTitle = "Přehled rezervací v Brelinda",
        .columns = listColumnsOf(reservation, reservation.HLA_DO2),
        .searches = {{"Hledej dle čísla faktury", reservation.DO1, ui::Match::CompletedNumber},
                     {"Hledej název odběratele", reservation.NAC},
                     {"Hledej dle čísla objednávky odběratele ", reservation.DO2},
                     ui::SearchBy("Hledej dle čísla proformy")},
        .listColours = [&reservation] { return reservationColours(reservation); },
        .commands = {{"F10 Převod", Qt::Key_F10, transferReservation},
                     {"F11 Storno", Qt::Key_F11, cancelReservation, true, "Storno rezervace"},
                     {{}, Qt::Key_F12, showReservationValue}},
        .title = "Doklad o rezervaci v Brelinda",
        .expiryLabel = "Expirace",
        .lineColumns = {line.BLO_KAV, ui::wide(line.BLO_NAC), line.BLO_KUS, line.BLO_PC1, line.BLO_DOK, line.BLO_ODB},
        .takesBulkCards = true};
}

BookingKind damageKind() {
    PujcVadyHlav& protocol = DataPujc->ffPujcVadyHlav;
    PujcBlokPol& line = DataPujc->ffPujcBlokPol;
    return {.header = protocol,
            .lineKind = BookingLineKind::damage,
            .series = &Ciselnik::CIS_REP,
            .printout = [&protocol] { return damageProtocol(*Data, protocol); },
            .listTitle = "Přehled škodních protokolů",
            .columns = listColumnsOf(protocol, ui::titled(protocol.HLA_DO2, "Vratka")),
            .searches = {{"Hledej dle čísla škodního protokolu ", protocol.DO1},
                         {"Hledej název odběratele", protocol.NAC, ui::Match::Exact},
                         {"Hledej dle čísla zakázky ", protocol.DO2, ui::Match::Exact}},
            .enterInSearch = ui::EnterInText::SearchesAndStays,
            .listColours = [&protocol] { return protocolColours(protocol); },
            .commands = {{{}, Qt::Key_F9, markProtocol}, {"F10 Převod", Qt::Key_F10, transferToRepairShop}},
            .title = "Protokol o poškození zapůjčeného materiálu",
            .expiryLabel = "Vyřídit do",
            .lineColumns = {line.BLO_OPR, line.BLO_KAV, ui::wide(line.BLO_NAC), ui::titled(line.BLO_KUS, "Blok."),
                            line.BLO_REK, line.BLO_PC1, line.BLO_DOK, line.BLO_ODB},
            .cancelledPrint = CancelledPrint::KeepsOpen,
            .hasReturn = true,
            .marksLines = true,
            .lineColours = [&line] { return damageLineColours(line); }};
}

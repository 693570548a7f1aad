/*
 * Holds the shared blocks that layouts call in turn on one sheet: page set-up, headings, logo,
 * foot lines and some wording. They print with the sheet's state as they find it, and what they
 * change, such as the footer's font, stays set for the caller.
 */
#include "reports/Layout.h"

#include "catalogue/Operations.h"
#include "core/DocumentTexts.h"
#include "core/tables/Firm.h"
#include "platform/system/Clock.h"

void beginReport(Sheet& sheet, int points) {
    sheet.font(points);
    sheet.margins({.left = 1.0, .right = 1.0, .top = 2.0, .bottom = 2.0});
    sheet.topOfPageFromHere();
    sheet.home();
}

void printHeading(Sheet& sheet, const QString& text, int newLines) {
    const QStringList lines = sheet.wrapped(text, sheet.rightEdge() - leftEdge);
    // The line feed comes before each continuation line and not after it, so `newLines` counts
    // from the last line of the text, however many lines it wrapped into.
    for (qsizetype line = 0; line < lines.size(); ++line) {
        if (line > 0) sheet.newLine();
        sheet.printAt(leftEdge, lines[line]);
    }
    sheet.newLine(newLines);
}

QString departmentName(db::Database& database) {
    return Vlastnik(database).VLA_NAC;
}

QString GetHlaska(db::Database& database, const QString& number) {
    const QStringList lines = documentText(database, number).lines;
    return lines.isEmpty() ? "msg(" + number + ")" : lines.back().trimmed();
}

void printLogo(Sheet& sheet, const Station& station, LogoWidth width) {
    constexpr double top = 1.0, bottom = 2.0, stretchedEnd = 12.0;
    const QImage logo = QImage::fromData(station.logo);
    const double end = width == LogoWidth::Stretched ? stretchedEnd : print::widthAtHeight(logo, bottom);
    sheet.picture(QRectF(QPointF(leftEdge, top), QPointF(end, bottom)).normalized(), logo);
}

void printPageLine(Sheet& sheet) {
    sheet.printOnBottomLine("Strana " + QString::number(sheet.pageNumber()),
                            "Datum " + sys::now().toString("dd.MM.yyyy hh:mm"));
}

void printFooter(Sheet& sheet, const Station& station, Author author, const QString& after) {
    // The clock is read once, so the date and time printed belong together even around midnight.
    const QDateTime now = sys::now();
    QString line = station.configuration.printTexts.PrintFooterText + " Vytištěno dne " + text::date(now.date()) +
                   " v " + text::time(now.time()) + ", vypracoval(a) " + station.user.name;
    if (author == Author::WithContacts) line += ",tel: " + station.user.phone + ",email: " + station.user.email;
    line += after;
    sheet.font(8, Face::Serif);
    sheet.row(Stops(leftEdge, {left(19.0)}).padded(), {line});
}

int labelledHighVat(QDate taxableSupply) {
    // The new rate starts the day after the date compared: a supply on 31.12.2012 gives 20, one on
    // 1.1.2013 gives 21. A null date sorts before both and gives 20.
    return taxableSupply > QDate(2012, 12, 31) ? 21 : 20;
}

QString movementName(const QString& operation, const QString& contractName) {
    if (operation == RentalOperation::contract) return contractName;
    // Whatever is neither a contract nor a return is named as a sale, so a further operation would
    // need its own case here.
    return operation == RentalOperation::returned ? "Vratka" : "Odprodej";
}

/*
 * Asks for copies, preview and printer before a print, in one dialog for a single document and
 * another for a summary report, and returns the answers as a print::Destination. PrintDialogs
 * offers both through the print::DestinationChooser interface. Both dialogs start from the
 * configured main printer, but only the one for documents writes the choice back.
 */
#include "windows/core/PrintDialog.h"

#include "core/DataModules.h"
#include "platform/text/Strings.h"

#include <QApplication>

namespace {

constexpr int copiesDigits = 3;
constexpr int printerNameWidth = 24;

} // namespace

ui::ComboBox& addPrinterChoice(ui::Form& form, const QString& label, int position) {
    // A printer is known by its position in printerNames(), so the stored main printer and the
    // currentIndex() read later both count in this order.
    ui::ComboBox& printers = form.comboBox(label, print::printerNames());
    printers.setMinimumContentsLength(printerNameWidth);
    printers.setCurrentIndex(position);
    return printers;
}

TVyberTiskuDokladu::TVyberTiskuDokladu(QWidget* owner, int copies)
    : Editor(owner, "Nastavení tisku dokladu", {.confirm = "Tisk"}),
      copies_(form().edit("Počet kopii tisku dokladu", ui::Kind::Integer, copiesDigits).setNumber(copies)),
      preview_(form().checkBox("Náhled před tiskem")),
      printer_(addPrinterChoice(form(), "Vybraná tiskárna", Data->configuration.mainPrinter)) {
    key(Qt::Key_F8, [this] { accept(); });
    key(Qt::Key_F12, [this] { preview_.toggle(); });
}

std::optional<print::Destination> TVyberTiskuDokladu::choose() {
    if (!run()) return std::nullopt;
    // Reached only after confirmation, so a cancelled dialog leaves the main printer as it was.
    Data->configuration.mainPrinter = printer_.currentIndex();
    // A blank count is taken as 0 copies and is never passed to integer().
    return print::Destination{.preview = preview_.isChecked(),
                              .printer = printer_.currentIndex(),
                              .copies = text::isBlank(copies_.text()) ? 0 : int(copies_.integer())};
}

ReportSetupDialog::ReportSetupDialog(QWidget* owner)
    : Editor(owner, "Nastavení tisku sestavy", {.confirm = "Tisk"}),
      copies_(form().edit("Počet kopií", ui::Kind::Integer, copiesDigits).setNumber(1)),
      output_(form().group("Výstup").options({"Náhled před tiskem", "Tisk na tiskárnu"}).choose(0)),
      printer_(addPrinterChoice(form(), "Vybraná tiskárna", Data->configuration.mainPrinter)) {
    key(Qt::Key_F8, [this] { accept(); });
}

std::optional<print::Destination> ReportSetupDialog::choose() {
    if (!run()) return std::nullopt;
    // Option 0 is the preview, so an untouched dialog gives preview = true and 1 copy. The printer
    // is filled in for a preview too.
    return print::Destination{.preview = output_.chosen() == 0,
                              .printer = printer_.currentIndex(),
                              .copies = text::isBlank(copies_.text()) ? 0 : int(copies_.integer())};
}

std::optional<print::Destination> PrintDialogs::chooseReportSetup() {
    // The interface passes no widget, so the active window becomes the owner; with no active
    // window this is null and the dialog has no owner.
    return ReportSetupDialog(QApplication::activeWindow()).choose();
}

std::optional<print::Destination> PrintDialogs::choose(int copies) {
    return TVyberTiskuDokladu(QApplication::activeWindow(), copies).choose();
}

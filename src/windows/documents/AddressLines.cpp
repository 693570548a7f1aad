/*
 * Shows a partner's name, street and town in three display rows, the name in bold.
 */
#include "windows/documents/AddressLines.h"

#include "platform/ui/Form.h"

namespace {

ui::Display& addLine(ui::Form& form) {
    constexpr int characters = 40;
    return form.display({}, characters).plain();
}

} // namespace

AddressLines::AddressLines(ui::Form& form)
    : name_(addLine(form).bold()), street_(addLine(form)), town_(addLine(form)) {}

void AddressLines::show(const QString& name, const QString& street, const QString& town, const QString& postcode) {
    name_.setText(name);
    street_.setText(street);
    // The outer trim drops the space left by a missing part: an empty postcode with "Praha" gives
    // "Praha", and clear() gives an empty row.
    town_.setText((postcode.trimmed() + ' ' + town).trimmed());
}

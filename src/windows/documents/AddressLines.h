#pragma once

#include <QString>

namespace ui {
class Display;
class Form;
} // namespace ui

/// The name and address of a document's partner, below the field with its code.
class AddressLines {
public:
    /// Adds three rows to the form.
    explicit AddressLines(ui::Form& form);

    void show(const QString& name, const QString& street, const QString& town, const QString& postcode);
    void clear() { show({}, {}, {}, {}); }

private:
    ui::Display& name_;
    ui::Display& street_;
    ui::Display& town_;
};

#pragma once

#include "platform/ui/Editor.h"

/// What documents print about the firm, on the row of Data->ffVlastnik.
class TVlastnikForm : public ui::Editor {
public:
    explicit TVlastnikForm(QWidget* owner);

private:
    void addBasics(ui::Form& page);
    void addAccounting(ui::Form& page);
};

#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Window.h"

/// The firm's own texts for printed documents. Choosing another text or closing drops what has not been saved.
class TEditaceHlasekForm : public ui::Window {
public:
    explicit TEditaceHlasekForm(QWidget* owner);

private:
    QString number() const;
    void load();
    void save();

    ui::ComboBox& type_;
    ui::ComboBox& fontSize_;
    ui::Memo memo_{this, 76, 12};
};

#pragma once

#include "windows/core/Overview.h"

/// The commands that both lists of `Data->ffOdberatele` have.
class CustomerList : public Overview {
protected:
    /// The editor of a customer opens at `editorOffset`.
    CustomerList(QWidget* owner, ui::Offset editorOffset);

    /// "F4 Oprava" and "F2 Nový".
    void addEditing();

private:
    void addCustomer();
    void correctCustomer();
    /// True when the user has confirmed the row in edit.
    bool runEditor();

    const ui::Offset editorOffset_;
};

/// The picker. It starts on the remembered customer, and remembers the one on which it closes.
class TPrehledOdberatelu : public CustomerList {
public:
    explicit TPrehledOdberatelu(QWidget* owner);

    void done(int result) override;

private:
    static constexpr ui::Offset editorOffset{309, 112, ui::Anchor::Screen};

    /// A picker must not move the place from which the other pickers of its document are measured.
    void activated() override {}
};

/// The overview of the main menu, which also leads to the branches.
class TPrehledOdb : public CustomerList {
public:
    explicit TPrehledOdb(QWidget* owner);

private:
    static constexpr ui::Offset editorOffset{50, -20};

    void showBranches();
};

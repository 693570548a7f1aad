#pragma once

#include "windows/core/Overview.h"

/// The commands that both lists of `Data->ffOdberatele` have.
class CustomerList : public Overview {
protected:
    explicit CustomerList(QWidget* owner);

    /// "F4 Oprava" and "F2 Nový".
    void addEditing();
    /// True when the user has confirmed the row in edit.
    virtual bool runEditor() = 0;

private:
    void addCustomer();
    void correctCustomer();
};

/// The picker. It starts on the remembered customer, and remembers the one on which it closes.
class TPrehledOdberatelu : public CustomerList {
public:
    explicit TPrehledOdberatelu(QWidget* owner);

    void done(int result) override;

private:
    bool runEditor() override;
    /// A picker must not move the place from which the other pickers of its document are measured.
    void activated() override {}
};

/// The overview of the main menu, which also leads to the branches.
class TPrehledOdb : public CustomerList {
public:
    explicit TPrehledOdb(QWidget* owner);

private:
    bool runEditor() override;
    void showBranches();
};

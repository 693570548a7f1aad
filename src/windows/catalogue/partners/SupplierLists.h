#pragma once

#include "windows/core/Overview.h"

/// The commands that both lists of `Data->ffDodavatele` have. No right guards them.
class SupplierList : public Overview {
protected:
    explicit SupplierList(QWidget* owner);

    void addSupplier();
    /// In an empty list it makes the first supplier.
    void correctSupplier();
    virtual QPoint editorCorner() const = 0;

private:
    void runEditor();
};

/// The picker. It shows the suppliers in the order and on the row where it finds them.
class TPrehledZakazniku : public SupplierList {
public:
    explicit TPrehledZakazniku(QWidget* owner);

private:
    QPoint editorCorner() const override { return {287, 129}; }
    /// A picker must not move the place from which the other pickers of its document are measured.
    void activated() override {}
};

/// The overview of the main menu. It starts on the remembered supplier.
class TPrehledDodav : public SupplierList {
public:
    explicit TPrehledDodav(QWidget* owner);

private:
    QPoint editorCorner() const override { return pos() + QPoint(50, -20); }
};

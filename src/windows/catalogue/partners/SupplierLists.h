#pragma once

#include "windows/core/Overview.h"

/// The commands that both lists of `Data->ffDodavatele` have. No right guards them.
class SupplierList : public Overview {
protected:
    /// The editor of a supplier opens at `editorOffset`.
    SupplierList(QWidget* owner, ui::Offset editorOffset);

    void addSupplier();
    /// In an empty list it makes the first supplier.
    void correctSupplier();

private:
    void runEditor();

    const ui::Offset editorOffset_;
};

/// The picker. It shows the suppliers in the order and on the row where it finds them.
class TPrehledZakazniku : public SupplierList {
public:
    explicit TPrehledZakazniku(QWidget* owner);

private:
    static constexpr ui::Offset editorOffset{287, 129, ui::Anchor::Screen};

    /// A picker must not move the place from which the other pickers of its document are measured.
    void activated() override {}
};

/// The overview of the main menu. It starts on the remembered supplier.
class TPrehledDodav : public SupplierList {
public:
    explicit TPrehledDodav(QWidget* owner);

private:
    static constexpr ui::Offset editorOffset{50, -20};
};

#pragma once

#include "core/tables/Stock.h"
#include "windows/reports/ParameterDialog.h"

/// "Sestava skladové karty": one item card and a period, of the last 30 days at first. The card is looked up when
/// its field is left and from its button, and the name of the card found shows below it.
class TSesKartaForm : public ParameterDialog {
public:
    explicit TSesKartaForm(QWidget* owner) : TSesKartaForm(owner, "Sestava skladové karty", "Skladová karta") {}

    /// As typed.
    QString card() const { return card_.text(); }
    /// The name stays empty until the card is looked up.
    void presetCard(const QString& card) { card_.setText(card); }

protected:
    TSesKartaForm(QWidget* owner, const QString& title, const QString& periodNote);

private:
    /// There is no list behind this window by which to place the card picker: one is taken to stand here.
    static constexpr QPoint listCorner{-100, -40};

    void activated() override;

    Sortiment item_;
    ui::Edit& card_;
};

/// "Rentabilita položky skladu": the same for the rent of one item.
class TSesRentPolForm : public TSesKartaForm {
public:
    explicit TSesRentPolForm(QWidget* owner) : TSesKartaForm(owner, "Rentabilita položky skladu", "Za období") {}
};

class QWidget;

/// "Sestava skladové karty - změny majetku": asks for the card and the period; `card` presets the field.
void reportStockCard(QWidget* owner, ui::Offset offset, const QString& card = {});
/// "Sestava skladové karty - zápůjčky".
void reportRentalCard(QWidget* owner, ui::Offset offset);

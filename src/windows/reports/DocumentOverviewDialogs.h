#pragma once

#include "reports/overviews/InvoiceOverviews.h"
#include "reports/overviews/WarehouseOverviews.h"
#include "windows/reports/ParameterDialog.h"

/// The period of an overview of documents.
class TSesPrehOdDo : public ParameterDialog {
public:
    explicit TSesPrehOdDo(QWidget* owner);

protected:
    TSesPrehOdDo(QWidget* owner, const QString& title, const QString& note);
};

/// The period of the stock movements.
class TSesPohSklOdDo : public TSesPrehOdDo {
public:
    explicit TSesPohSklOdDo(QWidget* owner)
        : TSesPrehOdDo(owner, "Sestava změny skladu za období", "Doklady zařazeny na základě data vystavení dokladu") {}
};

/// The period and the order of the overview of deliveries.
class TSesPrehDodOdDo : public ParameterDialog {
public:
    explicit TSesPrehDodOdDo(QWidget* owner) : TSesPrehDodOdDo(owner, "Setřízeno dle dodavatele") {}

    OverviewOrder order() const { return order_->chosen() == 0 ? OverviewOrder::ByNumber : OverviewOrder::ByPartner; }

protected:
    /// `byPartner` names the second order.
    TSesPrehDodOdDo(QWidget* owner, const QString& byPartner);

private:
    ui::Options* order_;
};

/// The period and the order of the overview of credit notes.
class TSesPrehDobOdDo : public TSesPrehDodOdDo {
public:
    explicit TSesPrehDobOdDo(QWidget* owner) : TSesPrehDodOdDo(owner, "Setřízeno dle odběratele") {}
};

/// The period, all, paid or unpaid invoices, and perhaps one customer.
class TSesPrehFakOdDo : public ParameterDialog {
public:
    explicit TSesPrehFakOdDo(QWidget* owner);

    InvoiceSelection selection() const;

private:
    static constexpr ui::Offset customerPickerOffset{20, 90};

    ui::Options* payment_;
    ui::Edit* customer_;
};

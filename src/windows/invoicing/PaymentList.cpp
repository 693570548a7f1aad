/*
 * Shows the payments stored under one document number and posts each one as its dialog is
 * confirmed. A new payment is appended with the details of the last one, a correction takes the
 * current row, and both pass through the same dialog, which hands the row to `postPayment`. The
 * caller's `last` is updated in place and so carries over to the next document.
 */
#include "windows/invoicing/PaymentList.h"

#include "core/DataModules.h"
#include "invoicing/Payments.h"
#include "platform/ui/Editor.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/CodeList.h"

namespace {

struct TPrehledTypPlateb : CodeList {
    static constexpr ui::Offset offset{40, 45};
    static const db::Field& key() { return Data->ffTypPlatby.BPT_KOD; }

    explicit TPrehledTypPlateb(QWidget* owner)
        : CodeList(owner, "Přehled typu plateb", {key(), ui::wide(Data->ffTypPlatby.BPT_NAC)}) {
        placeAt(offset);
        navigator();
    }
};

class TUhradaForm : public ui::Editor {
public:
    static constexpr ui::Offset offset{-70, 50};

    TUhradaForm(QWidget* owner, Vypisy& payment, InvoiceHeader* invoice)
        : Editor(owner, "Uhrada dokladu"), payment_(payment), invoice_(invoice) {
        form().edit("Typ úhrady", payment.VYP_TYP).codesAlways(ui::codesIn<TPrehledTypPlateb>(this));
        form().edit("Číslo dokladu", payment.VYP_DO2);
        form().edit("Vystaven dne", payment.VYP_DVS);
        form().edit("Hrazená částka", payment.VYP_HOD);
        placeAt(offset);
    }

private:
    // Runs for new and corrected payments alike.
    bool confirm() override {
        postPayment(payment_, invoice_);
        return true;
    }

    Vypisy& payment_;
    // Null when the caller gave no invoice; it is passed on to `postPayment` as it is.
    InvoiceHeader* invoice_;
};

class TPrehledUhrad : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{250, 30};

    TPrehledUhrad(QWidget* owner, const QString& number, PayingDocument& last, InvoiceHeader* invoice)
        : ListWindow(owner, "Přehled úhrad"), invoice_(invoice) {
        placeAt(offset);
        payment_.setRange(payment_.DO1, number);
        columns({payment_.VYP_DO2, payment_.VYP_DVS, payment_.VYP_TYP, payment_.VYP_HOD, payment_.VYP_PRN,
                 payment_.VYP_DO1, payment_.VYP_DAT});
        // The number is copied, but `last` is held by reference and must outlive the window.
        command("F2 Nový", Qt::Key_F2, [this, number, &last] { addPayment(number, last); });
        rowCommand("F4 Oprava", Qt::Key_F4, [this] { editPayment(); });
        // A line that prints nothing: the overview of payments runs from the lists of invoices.
        menu("Sestavy", {{"Přehled plateb", ui::Action{}}});
    }

private:
    void addPayment(const QString& number, PayingDocument& last) {
        payment_.append();
        // Without this number the new row would fall outside the range that the list shows.
        payment_.VYP_DO1 = number;
        payment_.VYP_DAT = sys::today();
        payment_.VYP_DO2 = last.number;
        payment_.VYP_TYP = last.type;
        payment_.VYP_DVS = last.date;
        // Only a confirmed payment becomes the pattern for the next; a cancelled one leaves `last`
        // as it was.
        if (editPayment()) last = {payment_.VYP_DO2, payment_.VYP_TYP, payment_.VYP_DVS};
    }

    bool editPayment() { return TUhradaForm(this, payment_, invoice_).runOn(payment_); }

    // A cursor of the window's own, so its range does not disturb other users of the table.
    Vypisy payment_{Data->database};
    InvoiceHeader* invoice_;
};

} // namespace

void Platby(QWidget* list, const QString& number, PayingDocument& last, InvoiceHeader* invoice) {
    TPrehledUhrad payments(list, number, last, invoice);
    payments.run();
}

#pragma once

#include "windows/documents/DocumentWindow.h"
#include "windows/rental/BookingKind.h"
#include "windows/rental/BookingLineEditors.h"
#include "windows/rental/CustomerFields.h"

/// A reservation or a damage protocol, with its lines in `DataPujc->ffPujcBlokPol`. Every confirmed line is booked at
/// once: its pieces are reserved on the card. A closed document still opens, but takes no lines.
class BookingWindow : public DocumentWindow {
public:
    BookingWindow(QWidget* owner, const BookingKind& kind);

private:
    void addDetails();
    void showLines();
    void enableLines();
    bool isOpen() const { return header_.HLA_PRN; }
    bool takeReturn(QString& number);
    void markLine();
    void enterBulkCards();
    std::unique_ptr<RentalLineEditor> lineEditor();

    bool isHeaderComplete() const override { return partner_.isComplete(); }
    QWidget& partnerField() const override { return partner_.customerField(); }
    void takeNumber() override;
    void addLine() override;
    void correctLine() override;
    bool printDocument() override;
    bool keyPressed(const QKeyEvent& key) override;

    const BookingKind kind_;
    BookingHeader& header_;
    PujcBlokPol& line_;
    /// The left half of the header.
    ui::Form& partnerForm_ = form().column();
    CustomerFields partner_;
    ReturnedPieces returned_;
    ui::Edit* expiry_ = nullptr;
};

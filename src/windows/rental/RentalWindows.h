#pragma once

#include "windows/documents/DocumentWindow.h"
#include "windows/rental/CustomerFields.h"
#include "windows/rental/RentalKind.h"

/// A contract or a return, with its lines in `Data->DokladObsah`. Every confirmed line is posted at once.
class RentalWindow : public DocumentWindow {
public:
    RentalWindow(QWidget* owner, const RentalKind& kind);

private:
    void addCarriage();
    void fillEmptyDate();

    void escape() override;
    bool isHeaderComplete() const override { return partner_.isComplete(); }
    QWidget& partnerField() const override { return partner_.customerField(); }
    void takeNumber() override;
    void addLine() override;
    void correctLine() override;
    bool printDocument() override;

    const RentalKind kind_;
    RentalHeader& header_;
    /// The left half of the header.
    ui::Form& partnerForm_ = form().column();
    CustomerFields partner_;
    std::unique_ptr<RentalLines> lines_;
};

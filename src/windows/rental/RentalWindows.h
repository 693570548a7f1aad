#pragma once

#include "rental/RentalDocuments.h"
#include "rental/RentalLines.h"
#include "windows/documents/DocumentWindow.h"
#include "windows/rental/CustomerFields.h"

#include <memory>

class RentalLineEditor;

/// A contract or a return, with its lines in `Data->DokladObsah`. Every confirmed line is posted at once.
class RentalWindow : public DocumentWindow {
protected:
    struct Kind {
        RentalDocument document;
        Series series;
        BranchPriceList branchPriceList;
        const char* title;
        const char* dateLabel;
        const char* numberLabel;
    };

    RentalWindow(QWidget* owner, RentalHeader& header, const Kind& kind);

    virtual RentalLines& posting() = 0;
    virtual std::unique_ptr<RentalLineEditor> lineEditor() = 0;

    /// The left half of the header.
    ui::Form& partnerForm_ = form().column();
    CustomerFields partner_;

private:
    void addCarriage(const QString& dateLabel);
    void fillEmptyDate();

    void escape() override;
    bool isHeaderComplete() const override { return partner_.isComplete(); }
    QWidget& partnerField() const override { return partner_.customerField(); }
    void takeNumber() override;
    void addLine() override;
    void correctLine() override;

    RentalHeader& header_;
};

/// On `DataPujc->ffPujcky`.
class TDokladZapujcka : public RentalWindow {
public:
    explicit TDokladZapujcka(QWidget* owner);

private:
    RentalLines& posting() override { return lines_; }
    std::unique_ptr<RentalLineEditor> lineEditor() override;
    bool printDocument() override;

    ContractLines lines_;
};

/// On `DataPujc->ffZapVratky`.
class TDokladZapVratka : public RentalWindow {
public:
    explicit TDokladZapVratka(QWidget* owner);

private:
    RentalLines& posting() override { return lines_; }
    std::unique_ptr<RentalLineEditor> lineEditor() override;
    bool printDocument() override;

    ReturnLines lines_;
};

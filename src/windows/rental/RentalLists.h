#pragma once

#include "windows/documents/DocumentList.h"
#include "windows/invoicing/PaymentList.h"

#include <memory>

class DocumentWindow;
struct Printout;
struct RentalHeader;

/// All contracts, or all returns. F9 opens the payments of one and F11 its supplementary data. A document whose price
/// list does not exist neither opens nor prints.
class RentalList : public DocumentList {
protected:
    struct Kind {
        DocumentRights rights;
        const char* title;
        const char* searchByNumber;
        const char* supplementTitle;
    };

    RentalList(QWidget* owner, RentalHeader& header, const Kind& kind);

    virtual std::unique_ptr<DocumentWindow> documentWindow() = 0;
    /// Of the current document, whose lines it loads.
    virtual Printout loadPrintout() = 0;

private:
    void newDocument() override;
    void editDocument() override;
    void printDocument() override;
    void runWindow(QPoint offset);
    void editSupplement(const QString& title);

    RentalHeader& header_;
    PayingDocument lastPayment_;
};

class TZapujckyPrehled : public RentalList {
public:
    explicit TZapujckyPrehled(QWidget* owner);

private:
    std::unique_ptr<DocumentWindow> documentWindow() override;
    Printout loadPrintout() override;
};

class TZapVratkyPrehled : public RentalList {
public:
    explicit TZapVratkyPrehled(QWidget* owner);

private:
    std::unique_ptr<DocumentWindow> documentWindow() override;
    Printout loadPrintout() override;
};

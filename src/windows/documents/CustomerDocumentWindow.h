#pragma once

#include "windows/documents/CustomerDocumentKind.h"
#include "windows/documents/CustomerFields.h"
#include "windows/documents/DocumentWindow.h"

/// One document made out to a customer, as its description says: the customer's fields and the kind's own at the
/// top, the lines below them. Every confirmed line is posted at once by the kind's line routine.
class CustomerDocumentWindow : public DocumentWindow {
public:
    CustomerDocumentWindow(QWidget* owner, const CustomerDocumentKind& kind);

private:
    void addField(const HeaderField& field);
    void addLineCommand(const LineCommand& command);
    bool takesLines() const { return !kind_.takesLines || kind_.takesLines(); }
    void fillEmptyDates();
    void reword();

    void escape() override;
    void firstShown() override;
    bool isHeaderComplete() const override { return partner_.isComplete(); }
    QWidget& partnerField() const override { return partner_.customerField(); }
    void takeNumber() override;
    void startLine() override;
    void addLine() override;
    void correctLine() override;
    bool printDocument() override;
    bool keyPressed(const QKeyEvent& key) override;

    const CustomerDocumentKind kind_;
    CustomerHeader& header_;
    /// The left half of the header.
    ui::Form& partnerForm_ = form().column();
    CustomerFields partner_;
    ui::Form* beside_ = nullptr;
    /// The labels of the fields whose words change.
    std::vector<std::pair<QLabel*, std::function<QString()>>> captions_;
    std::unique_ptr<DocumentLineRoutine> lines_;
};

#pragma once

#include "windows/documents/CustomerDocumentKind.h"
#include "windows/documents/DocumentList.h"

/// All documents of one kind made out to customers, as its description says. A document whose price list does not
/// exist neither opens nor prints, unless its kind does without one.
///
///     struct TZapujckyPrehled : CustomerDocumentList {
///         explicit TZapujckyPrehled(QWidget* owner) : CustomerDocumentList(owner, contractKind()) {}
///     };
class CustomerDocumentList : public DocumentList {
public:
    static constexpr ui::Offset newDocumentOffset{35, 35}, storedDocumentOffset{35, 0};

protected:
    CustomerDocumentList(QWidget* owner, CustomerDocumentKind kind);

private:
    void newDocument() override;
    void editDocument() override;
    void printDocument() override;

    bool hasPriceList() const;
    void runWindow(ui::Offset offset);

    CustomerDocumentKind kind_;
};

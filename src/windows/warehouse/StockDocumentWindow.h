#pragma once

#include "windows/warehouse/StockDocumentKind.h"

#include <QWidget>

namespace ui {
class Edit;
}

/// A stocktaking, a repricing or an offer, as its description says: the header's fields above the lines, the number
/// and figures below them. Esc ends it with Cancel: the list then drops what was typed into the header since its last
/// line, and a document that took no number.
class StockDocumentWindow : public DocumentWindow {
public:
    StockDocumentWindow(QWidget* list, const StockDocumentKind& kind);

private:
    void addFields();
    void addField(ui::Form& form, const HeaderField& field);
    void addFooter();
    void addLineCommand(const LineCommand& command);
    void addCommand(const StockCommand& command);
    void enterLine(const std::function<void(QWidget*)>& enter, const std::function<void(QWidget*)>& copy);
    bool takesLines() const { return !kind_.takesLines || kind_.takesLines(); }
    bool isKept() const;

    void escape() override { reject(); }
    bool isHeaderComplete() const override { return kind_.lines.newLine.isTaken(); }
    bool takesCorrection() const override { return kind_.lines.correction.isTaken(); }
    QWidget& partnerField() const override { return grid(); }
    void takeNumber() override;
    void startLine() override {}
    void addLine() override;
    void correctLine() override;
    void addLineCommands() override;
    bool printDocument() override;
    void closeAfterPrint() override;
    bool keyPressed(const QKeyEvent& key) override;

    const StockDocumentKind& kind_;
    /// Enabled only until the document has its number.
    std::vector<QWidget*> whileNew_;
    bool isNumberedHere_ = false;
    bool hasStartedLine_ = false;
    /// The last key pressed started a line as a copy.
    bool copies_ = false;
};

#pragma once

#include "windows/warehouse/StockDocumentKind.h"

/// A stocktaking or a repricing, as its description says. Esc ends it with Cancel: the list then drops what was typed
/// into the header since its last line, and a document that took no number.
class StockDocumentWindow : public DocumentWindow {
public:
    StockDocumentWindow(QWidget* list, const StockDocumentKind& kind);

    // ---- For the kind's functions

    using DocumentWindow::enableLines;
    using DocumentWindow::footer;
    using DocumentWindow::form;
    using DocumentWindow::grid;
    using DocumentWindow::isNew;
    using Window::button;
    using Window::command;
    using Window::key;

    /// A new document takes its number, as before its first line.
    void numberIfNew();
    /// A line of the kind's own command: the document takes its number first, and the line counts as started.
    void startOwnLine(const std::function<void()>& line);
    /// Whether the document took its number in this window.
    bool isNumberedHere() const { return isNumberedHere_; }
    /// Whether a line was started in this window.
    bool hasStartedLine() const { return hasStartedLine_; }
    /// Ends the window: with OK the list stores the header.
    void close(bool keeps) { done(keeps ? Accepted : Rejected); }
    /// The kind's print, and the window closes.
    bool printDocument() override;

private:
    void escape() override { reject(); }
    bool isHeaderComplete() const override { return kind_.takesLine(); }
    QWidget& partnerField() const override { return grid(); }
    void takeNumber() override;
    void startLine() override {}
    void addLine() override;
    void correctLine() override;
    void addLineCommands() override { kind_.commands(*this); }
    void closeAfterPrint() override { close(kind_.keepsAfterPrint(*this)); }
    bool keyPressed(const QKeyEvent& key) override;

    const StockDocumentKind& kind_;
    bool isNumberedHere_ = false;
    bool hasStartedLine_ = false;
};

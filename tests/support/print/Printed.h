#pragma once

#include "platform/files/FileDialogs.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "support/Printing.h"

#include <deque>

/// Reads pages as a person would. A line is its texts from left to right with " | " between them; texts that touch
/// are one, and empty cells and blank lines do not show:
///
///     EXPECT_THAT(printed.lines(), Contains("100001 | Rám lešení | 2,00"));
struct Printed {
    /// Fails the test when anything lies off the paper, or when two texts run into each other.
    explicit Printed(print::Document pages, print::Destination to = {});

    int pageCount() const { return int(document.pages.size()); }
    /// Pages count from 1.
    QStringList lines(int page) const;
    QStringList lines() const;
    /// All lines, each ended by "\n".
    QString text() const;
    /// The first line that holds the fragment, or "" when there is none.
    QString lineWith(const QString& fragment) const;
    /// The first text that holds the fragment, with its place and font. Throws when there is none.
    const print::Text& find(const QString& fragment) const;
    /// The page of that text; 0 when there is none.
    int pageOf(const QString& fragment) const;

    /// Saves NAME.pdf, for a look at it, when BRELINDA_SCREENSHOTS names a folder.
    void screenshot(const QString& name) const;

    print::Document document;
    print::Destination destination;
};

/// Two printers with A4 that keep what they get.
struct RecordedPrinters : print::Printers {
    QStringList installed{"Kancelář", "Sklad"};
    std::deque<Printed> jobs;

    QStringList names() const override { return installed; }
    QSizeF paper(int) const override { return print::paperA4; }
    void print(const print::Document& document, int printer, int copies) override;
};

/// Keeps whatever is printed or previewed, in `jobs`; no preview window opens. In a test of the whole program,
/// make it after the program has started.
struct Printouts : RecordedPrinters, print::Previewer {
    /// The oldest job not yet taken. Throws when there is none.
    Printed take();

    /// As the user leaves the preview: having printed or saved its pages, or not.
    bool previewIsPrinted = true;

    bool show(const print::Document& document, const print::Destination& destination) override;
};

/// Stands in for the print dialog.
struct AnsweredPrintDialog : print::DestinationChooser {
    /// Nothing cancels.
    std::optional<print::Destination> answer = print::Destination();

    std::optional<print::Destination> choose(int) override { return answer; }
};

/// Stands in for the file dialogs.
struct AnsweredFileDialogs : files::FileDialogs {
    /// Nothing cancels.
    std::optional<QString> answer;
    Request asked;

    std::optional<QString> chooseToOpen(const Request& request) override { return chooseToSave(request); }
    std::optional<QString> chooseToSave(const Request& request) override {
        asked = request;
        return answer;
    }
};

// Files as other programs read them.

/// The text of each page, by pdftotext, with runs of blanks made one.
QStringList pdfPages(const QString& path);
/// The rows, by xlrd, with "|" between the cells: 'text', 12.5, 2024-03-15 00:00:00, and nothing for an empty one.
QStringList spreadsheetRows(const QString& path);

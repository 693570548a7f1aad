#pragma once

#include "core/tables/DocumentHeader.h"
#include "platform/ui/SearchDialog.h"
#include "windows/core/Overview.h"
#include "windows/documents/DescriptionParts.h"

#include <optional>

/// What a list offers besides F2, F4 and F8.
enum class ListSearch {
    Offered,  ///< F5 and the menu "Hledej"
    Disabled, ///< a button "F5 Hledej" that does nothing
    None,
};

/// The commands of a list and its menu of documents.
struct ListShape {
    ListSearch search = ListSearch::Offered;
    bool opensOnEnter = false; ///< Enter and a double click open a document, in place of F4
    QString menuTitle = "Doklady";
    QString newLine = "Nový doklad";
    QString editLine = "Oprava Dokladu";
    bool hasReports = true;     ///< the menu "Sestavy"
    bool hasClosingMenu = true; ///< the menu "Konec"; Esc closes the list all the same
    bool hasPrintButton = true; ///< or F8 alone
    bool newLast = false;       ///< "F2 Nový" after the other buttons
    /// "F5 Hledej", "F8 Tisk" and the list's own buttons first, then "F4 Oprava" and "F2 Nový".
    bool editingLast = false;
    bool menuRunsCommands = true; ///< or the lines of the menu of documents do nothing
    /// A table code: F4 and F8 take the record lock of the current number first (withRecordLocked).
    QString recordLock = {};
};

/// All documents of one kind, opened on the highest number: F2 new, F4 edit, F5 search, F8 print, and their menus.
/// A list declares its columns, its searches and its reports, and says what the three commands do:
///
///     columns({contract.HLA_DAT, contract.HLA_DO1, ui::wide(contract.HLA_NAC)});
///     searchBy({{"Hledej dle čísla zápůjčky", contract.DO1}, {"Hledej název odběratele", contract.NAC}});
///     report("Přehled faktur", [this] { ... });
///
/// Each command finds `Data->DokladObsah` empty. When it ends, also by an error, whose message is shown, the lines are
/// emptied again and what it has not posted of the header is cancelled.
class DocumentList : public Overview {
protected:
    /// The rights are tested once, here. A list without rights lets everyone create and change its documents.
    DocumentList(QWidget* owner, const QString& title, HeaderFields header, std::optional<DocumentRights> rights,
                 const ListShape& shape = {});

    /// A header has been appended.
    virtual void newDocument() = 0;
    /// The current header is in edit, and locked against the windows of other stations.
    virtual void editDocument() = 0;
    /// Needs no right.
    virtual void printDocument() = 0;

    void searchBy(std::vector<ui::SearchBy> ways, ui::EnterInText enter = ui::EnterInText::Searches);
    /// A line of the menu "Sestavy".
    void report(const QString& caption, ui::Action run);
    /// For a further condition on "F2 Nový".
    ui::Command& newCommand() { return *newCommand_; }
    /// F8 and Shift+F8.
    ui::Command& printCommand() { return *printCommand_; }
    /// Whether the user may change the current document: one of today by the first right, an older one by the second.
    bool mayEditCurrent() const;
    /// The commands of a description, after those of the list.
    void addCommands(const std::vector<ListCommand>& commands);

private:
    void addCommands(std::optional<DocumentRights> rights, const ListShape& shape);
    ui::Command& addCommand(const ListCommand& command);
    void appendHeader();
    void editHeader();
    void printHeader();

    /// Under the record lock of the current number, if the list takes one.
    void locked(const ui::Action& work);

    HeaderFields header_;
    QString recordLock_;
    QString menuTitle_;
    std::vector<ui::SearchBy> searches_;
    ui::EnterInText enterInSearch_ = ui::EnterInText::Searches;
    ui::Command* newCommand_ = nullptr;
    ui::Command* printCommand_ = nullptr;
    bool PravoDnes = false;
    bool PravoStarsi = false;
};

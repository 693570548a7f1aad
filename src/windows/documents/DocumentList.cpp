/*
 * Runs the commands of a list of documents and leaves their content to the derived class.
 * Creating, editing and printing pass through the same layers: the shared table of lines is
 * emptied, then for editing and printing the record lock is taken if the list has one, then the
 * header is prepared and the virtual method called. The constructor builds buttons and menus from
 * the shape, and derived constructors add searches, reports and further commands afterwards.
 */
#include "windows/documents/DocumentList.h"

#include "core/DataModules.h"
#include "core/RecordLocks.h"
#include "platform/db/EditLock.h"
#include "platform/system/Clock.h"
#include "windows/documents/Failures.h"

#include <QPushButton>
#include <QScopeGuard>

namespace {

constexpr auto reportsMenu = "Sestavy";

/// All documents share one table of lines, and none may find another's in it.
ui::Action withEmptyLines(ui::Action command) {
    return [command = std::move(command)] {
        Data->DokladObsah.close();
        const auto emptyAgain = qScopeGuard([] { Data->DokladObsah.close(); });
        command();
    };
}

} // namespace

DocumentList::DocumentList(QWidget* owner, const QString& title, HeaderFields header,
                           std::optional<DocumentRights> rights, const ListShape& shape)
    : Overview(owner, title), header_(header), recordLock_(shape.recordLock), menuTitle_(shape.menuTitle) {
    header.table.close();
    // The order must be by number before last() is called, for that is what makes the list open on
    // the highest number.
    header.table.use(header.byNumber);
    header.table.last();

    navigator();
    addCommands(rights, shape);
    statusBar();
}

void DocumentList::addCommands(std::optional<DocumentRights> rights, const ListShape& shape) {
    // A list without rights gets both flags set, so the later tests need no special case.
    PravoDnes = !rights || HasRight(*Data, rights->today);
    PravoStarsi = !rights || HasRight(*Data, rights->older);
    const auto mayEdit = [this] { return mayEditCurrent(); };
    // The searches are read when the dialog opens, not here: the derived class sets them only
    // after this constructor has finished.
    const auto runSearch = [this] { ui::SearchDialog(this, searches_, enterInSearch_).run(); };
    const ui::Action edit = withEmptyLines([this] { locked([this] { editHeader(); }); });

    // The buttons stand in the order in which they are added, so each group is a function that is
    // called below in the order the shape asks for.
    const auto addNew = [this] {
        newCommand_ = &command("F2 Nový", Qt::Key_F2, withEmptyLines([this] { appendHeader(); }));
        newCommand_->onlyIf([this] { return PravoDnes; });
    };
    ui::Command* correction = nullptr;
    const auto addCorrection = [&] {
        if (shape.opensOnEnter) {
            onOpenRow([this, edit] {
                // There is no button to disable here, so the right is tested when the row is
                // opened. The correction stays null, which also keeps its line out of the menu.
                if (mayEditCurrent()) edit();
            });
        } else {
            correction = &rowCommand("F4 Oprava", Qt::Key_F4, edit).onlyIf(mayEdit);
        }
    };
    ui::Command* find = nullptr;
    const auto addFindAndPrint = [&] {
        if (shape.search == ListSearch::Offered) find = &command("F5 Hledej", Qt::Key_F5, runSearch);
        if (shape.search == ListSearch::Disabled) command("F5 Hledej", {});
        const ui::Action print = withEmptyLines([this] { locked([this] { printHeader(); }); });
        printCommand_ =
            shape.hasPrintButton ? &rowCommand("F8 Tisk", Qt::Key_F8, print) : &rowCommand(Qt::Key_F8, print);
        alsoOn(Qt::SHIFT | Qt::Key_F8, *printCommand_);
    };
    if (shape.editingLast) {
        addFindAndPrint();
        addCorrection();
        addNew();
        // Marks the first button of the closing group, F4 or else F2, so that commands added later
        // by the derived class come before it.
        keepLast(correction ? *correction : *newCommand_);
    } else {
        if (!shape.newLast) addNew();
        addCorrection();
        addFindAndPrint();
        if (shape.newLast) addNew();
    }

    std::vector<ui::MenuLine> documents{{shape.newLine, *newCommand_}};
    if (correction) documents.emplace_back(shape.editLine, *correction);
    if (!shape.menuRunsCommands) documents = {{shape.newLine, [] {}}, {shape.editLine, [] {}}};
    menu(shape.menuTitle, documents);
    if (find) menu("Hledej", *find);
    // Made empty now so that it stands before the closing menu; report() adds lines under the same
    // title.
    if (shape.hasReports) menu(reportsMenu, std::vector<ui::MenuLine>());
    if (shape.hasClosingMenu) closingMenu();
}

bool DocumentList::mayEditCurrent() const {
    // Only a date equal to today goes by the first right. With today the 4th, a document of the
    // 3rd goes by the second, and so does one of the 5th.
    return header_.date.get() == sys::today() ? PravoDnes : PravoStarsi;
}

void DocumentList::addCommands(const std::vector<ListCommand>& commands) {
    const auto mayEdit = [this] { return mayEditCurrent(); };
    for (const ListCommand& command : commands) {
        if (command.startsNew) {
            // Also in an empty list, as F2 itself.
            key(command.key, [this, command] {
                // Whatever the command prepares must be in place before the click leads to
                // newDocument. Clicking F2 itself keeps the emptying of the lines around the new
                // document.
                command.run(this);
                newCommand().button()->click();
            });
            continue;
        }
        ui::Command& added = addCommand(command);
        if (command.needsRight) added.onlyIf(mayEdit);
        if (command.reachedByTab) added.reachedByTab();
        if (!command.menuLine.isEmpty()) menu(menuTitle_, {{command.menuLine, added}});
    }
}

ui::Command& DocumentList::addCommand(const ListCommand& command) {
    // The command is copied into the action, which may run long after the caller's vector is gone.
    const auto run = [this, command] { command.run(this); };
    if (!command.needsRow)
        return command.caption.isEmpty() ? this->command(command.key, run)
                                         : this->command(command.caption, command.key, run);
    return command.caption.isEmpty() ? rowCommand(command.key, run) : rowCommand(command.caption, command.key, run);
}

void DocumentList::appendHeader() {
    header_.table.append();
    newDocument();
}

void DocumentList::locked(const ui::Action& work) {
    // Without a table code there is nothing to lock, and the work runs directly.
    if (recordLock_.isEmpty()) return work();
    withRecordLocked(*Data, recordLock_, header_.number.get(), work);
}

void DocumentList::editHeader() {
    // Taken before the header goes into edit and held until editDocument returns or throws.
    const db::EditLock lock(header_.table);
    header_.table.edit();
    editDocument();
}

void DocumentList::printHeader() {
    // Another station may have added lines, and so changed the totals, since the grid read the row.
    header_.table.refresh();
    printDocument();
}

void DocumentList::searchBy(std::vector<ui::SearchBy> ways, ui::EnterInText enter) {
    searches_ = std::move(ways);
    enterInSearch_ = enter;
}

void DocumentList::report(const QString& caption, ui::Action run) {
    // The failure is dealt with inside, so the lines are closed only after failingAs has finished
    // with the report.
    menu(reportsMenu, {{caption, withEmptyLines([run = std::move(run)] { failingAs(reportFailed, run); })}});
}

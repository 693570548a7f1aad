#include "core/tables/Bookings.h"
#include "invoicing/RentInvoice.h"
#include "platform/system/Clock.h"
#include "platform/ui/Desk.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rents.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace {

/// What a command may rightly say to a user who has typed nothing.
const QStringList expectedMessages{
    "Hlavička dokladu rekonstruována",
    "Rekonstrukce karty",
    "Kartu 100001 nelze odstranit",
    "Nenalezen typ výdeje",               // printing a slip or receipt without a type
    "Nenalezeno číslo pobočky v org0000", // printing a slip that names no unit yet
    "Průměrná skladová cena",
    "Celková cena blokovaného materiálu je",
    "Není vyplněna hlavička dokladu !!!", // a new offer's rent line
    "Celková cena pronajímanéhno materiálu je",
    "Import přecenění dokončen.",                   // also when no file was chosen
    "Není co převádět, nebo převod již proveden !", // a damage protocol whose pieces are all still out
};

std::vector<QKeyCombination> commandKeys() {
    std::vector<QKeyCombination> keys;
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            keys.emplace_back(modifier, Qt::Key(key));
    return keys;
}

/// A clerk who tries every command key in every window that it reaches, and enters nothing.
struct OpenEverything : ClerkTest {
    void fillFirm() {
        addItem(database, {.owned = 100});
        addCustomer(database);
        addBranch(database);
        addSupplier(database);
        addUnit(database);
        addDiscount(database, {.card = "100001"});
        addRentalDocument(station, {.lines = {{"100001", 10}}});
        addRentalDocument(station, {.kind = RentalDocument::Return, .date = {2024, 3, 5}, .lines = {{"100001", 4}}});
        addRentalDocument(station, {.number = "0000000002", .branch = "002", .lines = {{"100001", 3}}});
        addBookings();
        addSaleInvoice(database);
        addCreditNote(database, {.reference = "0000000007"});
        for (RentInvoiceHeader* invoice :
             std::initializer_list<RentInvoiceHeader*>{&dataPujc.ffFakNajem, &dataPujc.ffFakNajemInt}) {
            fillRentInvoice(*invoice);
            FakturaNajem(station, *invoice);
        }
        writeWarehouseDocument("Příjem od dodavatele", "000003");
        writeWarehouseDocument("Vratky dodavateli", "000003");
        writeWarehouseDocument("Výdejky meziskladové", "0002");
        writeWarehouseDocument("Příjemky meziskladové", "0002");
        writeOffer();
    }

    /// A reservation that has not yet expired and a damage protocol, each the customer's, with its price list.
    void addBookings() {
        addReservation(database, {.expires = sys::today().addDays(14), .lines = {{"100001", 2}}});
        PujcBloHlav reservation(database);
        reservation.open();
        reservation.first();
        reservation.edit();
        ownedByCustomer(reservation);
        reservation.post();

        PujcVadyHlav protocol(database);
        protocol.append();
        protocol.HLA_DO1 = "0000000001";
        protocol.HLA_DAT = sys::today();
        protocol.HLA_EXP = sys::today().addDays(14);
        protocol.HLA_PRN = true;
        ownedByCustomer(protocol);
        protocol.post();
        addBookingLine(database, "0000000001", {"100001", 1}, BookingLineKind::damage);
    }

    static void ownedByCustomer(CustomerHeader& header) {
        header.HLA_ODB = "0000002";
        header.HLA_ODP = "001";
        header.HLA_CEN = "C";
    }

    void openEveryCommand() {
        for (const QStringList& command : enabledCommands()) {
            if (command.last() == "Konec") continue;
            SCOPED_TRACE(command.join(" > ").toStdString());
            visit([&] { keys.menu(command); });
            expectMainWindow();
            EXPECT_FALSE(database.inTransaction());
            EXPECT_EQ(database.heldLocks(), 0);
        }
        EXPECT_THAT(audit(database), testing::IsEmpty());
    }

private:
    using Step = std::function<void()>;

    static QWidget* front() { return ui::Desk::instance().front(); }

    void writeWarehouseDocument(const QString& command, const QString& partner) {
        keys.menu({"Doklady", command});
        keys.press(Qt::Key_F2);
        keys.enter(partner);
        keys.press(Qt::Key_F2);
        keys.type("100001\n01\n5\n\n");
        keys.press(Qt::Key_Escape, 2);
    }

    /// An offer with a rent line.
    void writeOffer() {
        keys.menu({"Nabídky"});
        keys.press(Qt::Key_F2);
        keys.type("Lávka\n\n\n\n\n\n\nC\n0\nA\n");
        keys.press(Qt::Key_F2);
        keys.type("100001\n\n\n1\n5\n\n1\n\n");
        keys.press(Qt::Key_Escape, 2);
    }

    void dismissMessages() {
        while (const auto* box = dynamic_cast<ui::MessageBox*>(front())) {
            if (box->kind() != ui::MessageBox::Kind::Message) {
                keys.answer(box->text(), "Ne");
                continue;
            }
            const QString message = keys.takeMessage();
            const auto begins = [&](const QString& expected) { return message.startsWith(expected); };
            EXPECT_TRUE(std::ranges::any_of(expectedMessages, begins)) << "unexpected message: " << message;
        }
    }

    /// Takes the step, tries the keys of the window that it opens, and returns from there.
    void visit(const Step& open, const QString& key = {}) {
        const QPointer<QWidget> start = front();
        open();
        // A drop-down's lines are tried as menu lines of their window; a clerk closes it by Esc.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        dismissMessages();
        if (!start || front() == start) return;
        // One window does other things for a new row than for a stored one.
        const QString identity = start->windowTitle() + key + front()->windowTitle();
        if (tried_.insert(identity).second) tryKeys(open, start);
        returnTo(start);
    }

    void tryKeys(const Step& open, const QPointer<QWidget>& start) {
        SCOPED_TRACE(front()->windowTitle().toStdString());
        keys.screenshot(front()->windowTitle().remove('/'));
        QPointer<QWidget> window = front();
        std::vector<std::pair<QString, Step>> steps;
        for (const QKeyCombination key : commandKeys())
            steps.emplace_back(QKeySequence(key).toString(), [this, key] { keys.press(key); });
        for (const QStringList& path : menuCommands(*window))
            steps.emplace_back(path.join(" > "), [this, path] { keys.menu(path); });
        for (const auto& [name, step] : steps) {
            if (!window) { // the last step has closed it
                if (!start || front() != start) return;
                open();
                dismissMessages();
                if ((window = front()) == start) return;
            }
            SCOPED_TRACE(name.toStdString());
            keys.press(Qt::CTRL | Qt::Key_End); // a list's newest row is the one with most behind it
            // A menu line that a key has disabled meanwhile is not there to choose.
            if (name.contains(" > ") && !menuCommands(*window).contains(name.split(" > "))) continue;
            visit(step, name);
        }
    }

    /// The path of each enabled line of the window's own menus.
    static QList<QStringList> menuCommands(const QWidget& window) {
        QList<QStringList> paths;
        for (const QMenu* menu : window.findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
            for (const QAction* action : menu->actions())
                if (!action->menu() && !action->isSeparator() && action->isEnabled() && action->isVisible())
                    paths.push_back({menu->title(), action->text()});
        return paths;
    }

    void returnTo(const QPointer<QWidget>& start) {
        constexpr int mostWindows = 10;
        for (int closed = 0; start && front() != start; ++closed) {
            if (closed == mostWindows) keys.fail("Esc does not lead back");
            // These dialogs close only by their buttons or their close boxes.
            if (const QString title = front()->windowTitle();
                title == "Sestava kontroly marží" || title == "Export do účetnictví")
                keys.closeWindow();
            else
                keys.press(Qt::Key_Escape);
            dismissMessages();
        }
    }

    std::set<QString> tried_;
};

TEST_F(OpenEverything, OnANewDatabase) {
    openEveryCommand();
}

TEST_F(OpenEverything, OnAFilledDatabase) {
    fillFirm();
    openEveryCommand();
}

} // namespace

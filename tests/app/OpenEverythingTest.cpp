#include "core/tables/Bookings.h"
#include "core/tables/Partners.h"
#include "invoicing/RentInvoice.h"
#include "platform/system/Clock.h"
#include "platform/ui/Desk.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rents.h"
#include "windows/reports/ParameterDialog.h"

#include "platform/ui/Edit.h"
#include "platform/ui/Planner.h"
#include "platform/ui/Window.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>
#include <typeinfo>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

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
    // A code picked from a code field's list may leave more to choose.
    "U odběratele není zadán ceník !",
    "Nejprve je třeba vybrat sortiment !",
    "Není vyplněno číslo vratky v hlavičce", // a new damage protocol's line
    // A report or an exchange started on its first choices.
    "Zadání nesplňuje žádný záznam",
    "Export dat ukončen.",
    "Soubor ", // the delivery basis that the import folder does not hold
    // What a stored bulk card tells.
    " Cena denního pronájmu dle ceníku",
    "Min. zasoba je",
};

std::vector<QKeyCombination> commandKeys() {
    std::vector<QKeyCombination> keys;
    for (int key = Qt::Key_F1; key <= Qt::Key_F12; ++key)
        for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            keys.emplace_back(modifier, Qt::Key(key));
    return keys;
}

/// The command keys, and the keys that some windows take besides: a calendar's Insert, a stocktaking's Space, Delete
/// in a bulk card.
std::vector<QKeyCombination> windowKeys() {
    std::vector<QKeyCombination> keys = commandKeys();
    for (const Qt::Key key : {Qt::Key_Insert, Qt::Key_Space, Qt::Key_Delete})
        keys.emplace_back(key);
    return keys;
}

/// The window's widgets of one of the program's own classes. Those declare no meta-object, so that Qt's
/// findChildren would take them for any widget of their Qt base.
template <class Widget>
QList<Widget*> widgetsOf(const QWidget& window) {
    QList<Widget*> found;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (auto* own = dynamic_cast<Widget*>(widget)) found << own;
    return found;
}

/// A clerk who tries every command key in every window that it reaches. The clerk enters nothing but a code that no
/// list holds, takes the row that the list then offers, and starts a report on the choices that its dialog offers.
struct OpenEverything : ClerkTest {
    explicit OpenEverything(db::Engine engine = db::Engine::SQLite) : ClerkTest(engine) {}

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
        addMarkUpDocuments();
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
        writeGeneralInvoice();
        writeBulkCard();
        writeStocktaking();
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

    /// An older sale invoice and its credit note, for a customer whose lines are priced by a mark-up on the stock
    /// price, and a contract, so that the newest customer too has pieces out.
    void addMarkUpDocuments() {
        addCustomer(database, {.code = "0000003", .name = "Lešení Dvořák"});
        addRentalDocument(station, {.number = "0000000003", .customer = "0000003", .lines = {{"100001", 2}}});
        Odberatele customer(database);
        customer.findForUpdate(customer.KOD, "0000003");
        customer.EXT_KAL = "B";
        customer.post();
        const SampleTaxDocument invoice{.number = "0000000006", .customer = "0000003", .name = "Lešení Dvořák"};
        addSaleInvoice(database, invoice);
        SampleTaxDocument note = invoice;
        note.reference = invoice.number;
        addCreditNote(database, note);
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

protected:
    static QWidget* front() { return ui::Desk::instance().front(); }

private:
    using Step = std::function<void()>;

    void writeWarehouseDocument(const QString& command, const QString& partner) {
        keys.menu({"Doklady", command});
        keys.press(Qt::Key_F2);
        keys.enter(partner);
        keys.press(Qt::Key_F2);
        keys.type("100001\n01\n5\n\n");
        keys.press(Qt::Key_Escape, 2);
    }

    /// A general invoice to the customer's first branch, with one counted line.
    void writeGeneralInvoice() {
        keys.press(Qt::SHIFT | Qt::Key_F11);
        keys.press(Qt::Key_F2);
        keys.enter("0000002");
        keys.enter(); // the branch, from the list that the empty field opens
        keys.enter();
        keys.press(Qt::Key_F2);
        keys.expectWindow("Editace položky faktury");
        keys.type("Doprava\t");
        keys.enter("1");
        keys.enter("ks");
        keys.enter("100");
        keys.enter();
        keys.enter();
        keys.expectWindow("Obecná faktura vydaná odběrateli");
        keys.press(Qt::Key_Escape, 2);
    }

    /// A bulk card of two frames.
    void writeBulkCard() {
        keys.press(Qt::SHIFT | Qt::Key_F4);
        keys.press(Qt::Key_F2);
        keys.enter("H00001");
        keys.enter("Sada rámů");
        keys.press(Qt::Key_F2);
        keys.type("100001\n2\n\n");
        keys.expectWindow("Hromadná karta editace");
        keys.press(Qt::Key_Escape, 2);
    }

    /// A stocktaking with one counted line.
    void writeStocktaking() {
        keys.menu({"Doklady", "Inventury skladu"});
        keys.press(Qt::Key_F2);
        keys.enter("Roční inventura");
        keys.enter("001");
        keys.press(Qt::Key_F2);
        keys.type("100001\n90\n\n");
        keys.expectWindow("Soupis inventurních položek skladu");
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

    /// Takes the step, tries the keys of the window that it opens, and returns from there. A picker's keys are tried
    /// once, whichever field opens it.
    void visit(const Step& open, const QString& key = {}, bool picker = false) {
        const QPointer<QWidget> start = front();
        open();
        // A drop-down's lines are tried as menu lines of their window; a clerk closes it by Esc.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        dismissMessages();
        if (!start || front() == start) return;
        // One window does other things for a new row than for a stored one.
        const QString identity =
            picker ? QString(typeid(*front()).name()) : start->windowTitle() + key + front()->windowTitle();
        if (tried_.insert(identity).second) tryKeys(open, start);
        // A picker gives its row to the field, which later steps then find filled in.
        if (picker && front() != start) {
            keys.press(Qt::Key_Return);
            dismissMessages();
        }
        returnTo(start);
    }

    void tryKeys(const Step& open, const QPointer<QWidget>& start) {
        SCOPED_TRACE(front()->windowTitle().toStdString());
        keys.screenshot(front()->windowTitle().remove('/'));
        QPointer<QWidget> window = front();
        struct Named {
            QString name;
            Step step;
            bool opensPicker = false;
        };
        std::vector<Named> steps;
        const auto* pages = window->findChild<QTabWidget*>();
        const int pageCount = pages ? pages->count() : 1;
        for (int page = 0; page < pageCount; ++page)
            for (const QKeyCombination key : windowKeys())
                steps.push_back(
                    {QString("page %1 %2").arg(page + 1).arg(QKeySequence(key).toString()), [this, page, key] {
                         showPage(page);
                         keys.press(key);
                     }});
        // A list's oldest row may be of another sort than its newest.
        steps.push_back({"oldest row F4", [this] {
                             keys.press(Qt::CTRL | Qt::Key_Home);
                             keys.press(Qt::Key_F4);
                         }});
        // A calendar edits the event that Insert has put in and chosen.
        if (!widgetsOf<ui::Planner>(*window).isEmpty())
            steps.push_back({"Insert, Enter", [this] {
                                 keys.press(Qt::Key_Insert);
                                 keys.press(Qt::Key_Return);
                             }});
        // A report's or an exchange's choices, as they stand at first, are carried out.
        if (dynamic_cast<ParameterDialog*>(window.data()))
            steps.push_back({"confirmed", [this] {
                                 auto* dialog = dynamic_cast<ParameterDialog*>(front());
                                 keys.start([dialog] { dialog->confirmButton().setFocus(); });
                                 keys.press(Qt::Key_Space);
                             }});
        for (const QStringList& path : menuCommands(*window))
            steps.push_back({path.join(" > "), [this, path] { keys.menu(path); }});
        const QList<ui::Edit*> fields = widgetsOf<ui::Edit>(*window);
        for (int page = 0; page < pageCount; ++page)
            for (qsizetype field = 0; field < fields.size(); ++field)
                if (isCodeField(*fields[field]))
                    steps.push_back({QString("page %1, code field %2").arg(page + 1).arg(field),
                                     [this, page, field] { typeUnknownCode(page, field); }, true});
        const QList<QPushButton*> buttons = windowButtons(*window);
        for (int page = 0; page < pageCount; ++page)
            for (qsizetype button = 0; button < buttons.size(); ++button)
                steps.push_back({QString("page %1, button %2").arg(page + 1).arg(button),
                                 [this, page, button] { pressWindowButton(page, button); }});
        for (const auto& [name, step, opensPicker] : steps) {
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
            visit(step, name, opensPicker);
        }
    }

    /// Goes round the front window's pages by Ctrl+Tab to the one numbered from 0, if it has pages.
    void showPage(int page) {
        const auto* pages = front()->findChild<QTabWidget*>();
        for (int pressed = 0; pages && pages->currentIndex() != page && pressed < pages->count(); ++pressed)
            keys.press(Qt::CTRL | Qt::Key_Tab);
    }

    /// A field with a lookup button; a date's drop-down button opens its calendar, which the keys reach already.
    static bool isCodeField(const ui::Edit& field) {
        const auto* lookup = field.findChild<QToolButton*>();
        return lookup && lookup->arrowType() == Qt::NoArrow;
    }

    /// Types a code that no list holds into the front window's code field, if the page shows it, so that its picker
    /// opens.
    void typeUnknownCode(int page, qsizetype index) {
        showPage(page);
        const QList<ui::Edit*> fields = widgetsOf<ui::Edit>(*front());
        if (index >= fields.size()) return;
        ui::Edit* field = fields[index];
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) return;
        keys.start([field] {
            field->setFocus();
            field->selectAll();
        });
        keys.type("99999\t");
    }

    /// The buttons among a window's fields that open another window; Tab reaches them, and Enter passes them by.
    static QList<QPushButton*> windowButtons(const QWidget& window) {
        QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
        buttons.removeIf([](const QPushButton* button) { return !ui::isPassedByEnter(*button); });
        return buttons;
    }

    /// Presses the front window's button that opens another window, if the page shows it and it may be pressed.
    void pressWindowButton(int page, qsizetype index) {
        showPage(page);
        const QList<QPushButton*> buttons = windowButtons(*front());
        if (index >= buttons.size()) return;
        QPushButton* button = buttons[index];
        if (!button->isVisible() || !button->isEnabled() || button->focusPolicy() == Qt::NoFocus) return;
        keys.start([button] { button->setFocus(); });
        keys.press(Qt::Key_Space);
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

/// The keys that a clerk may press at random: command keys in every form, movement, Enter and Esc, text.
std::vector<QKeyCombination> randomKeys() {
    std::vector<QKeyCombination> keys = commandKeys();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                              Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End,
                              Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Space})
        for (int i = 0; i < 4; ++i) // as often as a command key in all its forms
            keys.emplace_back(key);
    for (const Qt::Key key :
         {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Delete, Qt::Key_Insert})
        keys.emplace_back(Qt::CTRL | key);
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        keys.emplace_back(Qt::Key(key));
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        for (const auto modifier : {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier})
            keys.emplace_back(modifier, Qt::Key(key));
    for (const Qt::Key key : {Qt::Key_Comma, Qt::Key_Period, Qt::Key_Minus, Qt::Key_Slash})
        keys.emplace_back(key);
    keys.emplace_back(Qt::Key_Escape); // rare, or few keys would reach a window's inner dialogs
    return keys;
}

/// What the clerk has done last, for a report of a hang or of a sanitizer's findings.
class Trail {
public:
    void begin(const QString& where) {
        const std::scoped_lock lock(mutex_);
        where_ = where.toStdString();
        keys_.clear();
        lastStep_ = std::chrono::steady_clock::now();
    }

    void step(const QString& what) {
        const std::scoped_lock lock(mutex_);
        keys_ += ' ' + what.toStdString();
        if (keys_.size() > mostKept) keys_.erase(0, keys_.size() - mostKept);
        lastStep_ = std::chrono::steady_clock::now();
    }

    std::chrono::steady_clock::duration sinceLastStep() const {
        const std::scoped_lock lock(mutex_);
        return std::chrono::steady_clock::now() - lastStep_;
    }

    void tell() const {
        const std::scoped_lock lock(mutex_);
        std::cerr << "random keys: " << where_ << ", last keys:" << keys_ << std::endl;
    }

private:
    static constexpr std::size_t mostKept = 600;

    mutable std::mutex mutex_;
    std::string where_;
    std::string keys_;
    std::chrono::steady_clock::time_point lastStep_ = std::chrono::steady_clock::now();
};

Trail trail;

/// Aborts the program, with its stack, when it has not waited for the user for so long.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds patience)
        : main_(pthread_self()), thread_([this, patience] {
              std::unique_lock lock(mutex_);
              while (!finished_.wait_for(lock, std::chrono::seconds(1), [this] { return stopped_; }))
                  if (trail.sinceLastStep() > patience) {
                      std::cerr << "random keys: no answer for " << patience.count() << " s" << std::endl;
                      trail.tell();
                      pthread_kill(main_, SIGABRT);
                      return;
                  }
          }) {}

    ~Watchdog() {
        {
            const std::scoped_lock lock(mutex_);
            stopped_ = true;
        }
        finished_.notify_one();
        thread_.join();
    }

private:
    pthread_t main_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool stopped_ = false;
    std::thread thread_;
};

int setting(const char* name, int otherwise) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

/// A seeded stream of random keys into every window that a command opens on a filled database, and then the audit.
/// Run by name, outside the suite (see docs/extending.md, "Try every window with random keys").
struct RandomKeys : OpenEverything, testing::WithParamInterface<db::Engine> {
    RandomKeys() : OpenEverything(GetParam()) {}

    const int seed = setting("BRELINDA_SEED", 1);
    const int keysPerWindow = setting("BRELINDA_KEYS", 300);
    const QString only = qEnvironmentVariable("BRELINDA_COMMAND");
    std::set<QString> reached;

    /// Answers what asks, or presses one or more keys. Gives the number of keys.
    int strike(const std::vector<QKeyCombination>& stream, std::mt19937& random) {
        if (auto* box = dynamic_cast<ui::MessageBox*>(front())) {
            trail.step('"' + box->text().left(40) + '"');
            if (box->kind() == ui::MessageBox::Kind::Message) {
                keys.takeMessage();
                return 1;
            }
            QStringList answers{"Ano", "Ne"};
            if (box->kind() == ui::MessageBox::Kind::QuestionOrCancel) answers << "Storno";
            keys.answer(box->text(), answers[int(random() % answers.size())]);
            return 1;
        }
        reached.insert(front()->windowTitle());
        // Now and then a few keys typed ahead, before the program has answered the first.
        const int burst = random() % 16 == 0 ? 2 + int(random() % 7) : 1;
        std::vector<QKeyCombination> typed;
        for (int i = 0; i < burst; ++i) {
            typed.push_back(stream[random() % stream.size()]);
            trail.step((burst > 1 ? "+" : "") + QKeySequence(typed.back()).toString());
        }
        if (burst > 1)
            keys.typeAhead(typed);
        else
            keys.press(typed.front());
        return burst;
    }

    /// Leaves every window that the keys have opened, answering "Ne" to what asks.
    void backToTheMainWindow() {
        constexpr int mostSteps = 40;
        for (int step = 0; front() != &mainWindow; ++step) {
            if (step == mostSteps || !front()) keys.fail("cannot get back to the main window");
            trail.step("(back)");
            if (auto* box = dynamic_cast<ui::MessageBox*>(front())) {
                if (box->kind() == ui::MessageBox::Kind::Message)
                    keys.takeMessage();
                else
                    keys.answer(box->text(), box->kind() == ui::MessageBox::Kind::Question ? "Ne" : "Storno");
            } else if (step % 4 == 3) {
                keys.closeWindow(); // some dialogs close only by their close boxes
            } else {
                keys.press(Qt::Key_Escape);
            }
        }
    }

    void throughEveryWindow() {
        const std::vector<QKeyCombination> stream = randomKeys();
        const std::vector<QStringList> commands = enabledCommands();
        for (std::size_t index = 0; index < commands.size(); ++index) {
            const QString name = commands[index].join(" > ");
            if (commands[index].last() == "Konec" || (!only.isEmpty() && !name.contains(only))) continue;
            const QString where = QString("seed %1, command %2 (%3)").arg(seed).arg(index).arg(name);
            SCOPED_TRACE(where.toStdString());
            trail.begin(where);
            std::cerr << "random keys: " << where.toStdString() << std::endl;
            // Each command has a stream of its own, so that one of them can be tried again alone.
            std::seed_seq seeds{seed, int(index)};
            std::mt19937 random(seeds);
            constexpr int mostOpenings = 5;
            int pressed = 0;
            for (int opened = 0; pressed < keysPerWindow;) {
                if (front() == &mainWindow) {
                    if (opened++ == mostOpenings) break;
                    trail.step("(open)");
                    keys.menu(commands[index]);
                    if (front() == &mainWindow) break; // the command opens no window
                    continue;
                }
                pressed += strike(stream, random);
            }
            backToTheMainWindow();
            std::cerr << "random keys: " << pressed << " keys" << std::endl;
            EXPECT_FALSE(database.inTransaction());
            EXPECT_EQ(database.heldLocks(), 0);
            EXPECT_THAT(audit(database), testing::IsEmpty());
        }
    }
};

TEST_P(RandomKeys, DISABLED_IntoEveryWindowOfAFilledDatabase) {
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback([] { trail.tell(); });
#endif
    const Watchdog watchdog(std::chrono::seconds(setting("BRELINDA_PATIENCE", 120)));
    trail.begin("filling the firm");
    fillFirm();
    throughEveryWindow();
    std::cerr << "random keys: " << reached.size() << " windows reached" << std::endl;
}

ON_BOTH_ENGINES(RandomKeys);

} // namespace

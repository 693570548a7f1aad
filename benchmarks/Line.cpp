#include "LargeFirm.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/DataModules.h"
#include "core/setup/NewDatabase.h"
#include "platform/ui/Application.h"
#include "support/firm/Makers.h"
#include "windows/documents/CustomerDocumentWindow.h"
#include "windows/rental/RentalKind.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QWindow>

namespace bench {
namespace {

constexpr int linesEntered = 20;
constexpr int rounds = usualRounds;
constexpr int patienceMs = 10'000;

// A branch that no other benchmark reads.
const QString customer = "0000003", branch = "001";

QString cardOfLine(int line) {
    return largeFirm::card(line * (largeFirm::cards / linesEntered));
}

db::Settings newFirm(const Site& site) {
    return site.keptDatabase("line", [](db::Database& made) {
        fillNewDatabase(made, {.alias = made.settings().shop, .firm = "Nové bednění s.r.o."});
        addCustomer(made, {.code = customer});
        for (int line = 0; line < linesEntered; ++line)
            addItem(made, {.card = cardOfLine(line), .owned = 1});
    });
}

void waitUntil(const std::function<bool()>& isDone) {
    const QDeadlineTimer deadline(patienceMs);
    while (!isDone() && !deadline.hasExpired())
        QCoreApplication::processEvents();
}

/// Enters its lines by itself, and closes.
class TimedContract : public CustomerDocumentWindow {
public:
    TimedContract() : CustomerDocumentWindow(nullptr, contractKind()) {}

    double millisecondsPerLine = 0;

private:
    void firstShown() override {
        QTimer::singleShot(0, this, [this] {
            type(customer + '\r' + branch + '\r');
            waitUntil([this] { return focusWidget()->objectName() == DataPujc->ffPujcky.HLA_SPZ.name(); });
            const double total = milliseconds([this] {
                for (int line = 0; line < linesEntered; ++line)
                    enter(cardOfLine(line));
            });
            millisecondsPerLine = total / linesEntered;
            accept();
        });
    }

    void enter(const QString& card) {
        type(card + "\r1\r\r", Qt::Key_F2);
        waitUntil([&] { return showsPosted(card); });
        grid().viewport()->repaint();
    }

    bool showsPosted(const QString& card) const {
        const auto& lines = grid().lines();
        return !grid().table().isEditing() && !lines.empty() && lines.back().cells.front() == card;
    }

    /// Digits and "\r", after the command key if there is one. They wait in the queue, as if typed ahead.
    void type(const QString& characters, std::optional<Qt::Key> command = {}) {
        const auto press = [this](int key, const QString& text) {
            QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(windowHandle(), &event);
        };
        ui::guarded([&] {
            if (command) press(*command, {});
            for (const QChar typed : characters)
                press(typed == '\r' ? int(Qt::Key_Return) : typed.unicode(), typed);
        });
    }
};

double timeOneContract(const db::Settings& settings) {
    TData data;
    data.database.open(settings);
    TDataPujc documents(data);
    Pujcky& contract = documents.ffPujcky;
    contract.append();
    contract.HLA_DVS = QDate::currentDate();

    TimedContract window;
    window.edit();
    if (data.DokladObsah.count() != linesEntered) throw Error("Not every line was posted");

    // The pieces come back, so that a kept firm holds the same stock after every run.
    for (int line = 0; line < linesEntered; ++line)
        if (!ZapisPohybuZap(data, {customer, branch, "", cardOfLine(line), contract.HLA_DO1, RentalOperation::contract,
                                   -1, contract.HLA_DVS}))
            throw Error(postingRefused);
    return window.millisecondsPerLine;
}

/// One line of a contract in the large firm, from F2 until the grid shows it posted. Floor: the same in a new firm.
const Benchmark line("line", [](const Site& site) {
    ui::setUpApplication();
    const db::Settings large = largeFirm::database(site), small = newFirm(site);
    return takeTurns([&] { return timeOneContract(large); }, [&] { return timeOneContract(small); }, rounds);
});

} // namespace
} // namespace bench

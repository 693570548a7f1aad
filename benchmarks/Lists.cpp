#include "Entries.h"
#include "platform/ui/Application.h"
#include "platform/ui/ListWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>

#include <malloc.h>

namespace bench {
namespace {

/// Opens on its last row, as the lists of documents do.
class EntryList : public ui::ListWindow {
public:
    explicit EntryList(db::Database& database) : ListWindow(nullptr, "Doklady"), entry_(database) {
        entry_.use(entry_.byNumber);
        entry_.last();
        columns({entry_.day, entry_.number, entry_.batch, ui::wide(entry_.title), entry_.pieces, entry_.price});
        navigator();
        statusBar();
        grid().setPreferredLines(25);
        show();
        QCoreApplication::processEvents();
    }

    void pageUpTo(int number) {
        while (entry_.number.get().toInt() > number) {
            QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
            QCoreApplication::sendEvent(&grid(), &pageUp);
            QCoreApplication::processEvents();
        }
    }

private:
    Entries entry_;
};

/// So that what earlier benchmarks have used does not count.
void forgetPeakMemory() {
    malloc_trim(0);
    QFile references("/proc/self/clear_refs");
    if (references.open(QIODevice::WriteOnly)) references.write("5");
}

double peakMegabytes() {
    QFile status("/proc/self/status");
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) return line.simplified().split(' ').value(1).toDouble() / 1024;
    throw Error("The system does not tell the peak memory");
}

/// A list on 1,000,000 rows opens on its last row and paints. Floor: the same on 1,000 rows.
const Benchmark list("list", [](const Site& site) {
    ui::setUpApplication();
    db::Database large(databaseOfEntries(site, manyEntries)), small(databaseOfEntries(site, fewEntries));
    return race([&] { EntryList(large).grab(); }, [&] { EntryList(small).grab(); });
});

/// Peak megabytes after paging through 200,000 rows. Floor: the list just opened.
const Benchmark listMemory("list-memory", [](const Site& site) {
    ui::setUpApplication();
    db::Database database(databaseOfEntries(site, manyEntries));
    forgetPeakMemory();
    EntryList entries(database);
    const double justOpened = peakMegabytes();
    entries.pageUpTo(manyEntries - 200'000);
    return Figures{peakMegabytes(), justOpened};
});

} // namespace
} // namespace bench

#include "core/tables/Calendar.h"
#include "Bench.h"
#include "core/DataModules.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "windows/core/Calendar.h"

#include <QCoreApplication>
#include <QUuid>

namespace bench {
namespace {

constexpr int events = 100'000;
constexpr int days = 3653; // ten years, half of them before the day the table was made

db::Settings calendarDatabase(const Site& site) {
    return site.keptDatabase("calendar", [](db::Database& made) {
        Kalendar row(made);
        row.create();
        db::Transaction transaction(made);
        db::BulkInsert insert(row);
        insert.deferIndexes();
        const QDate first = QDate::currentDate().addDays(-days / 2);
        for (int event = 0; event < events; ++event) {
            const QDateTime start(first.addDays(qint64(event) * days / events), QTime(6 + event % 12, 0));
            row.append();
            row.TPL_KEY = QUuid::createUuid().toString(QUuid::WithoutBraces);
            row.TPL_STM = start;
            row.TPL_ETM = start.addSecs(90 * 60);
            row.TPL_HLA = QString("Akce %1").arg(event);
            row.TPL_POZ = "Dovoz lešení na stavbu";
            row.TPL_BAR = 255 + 256 * 255;
            row.TPL_IMG = event % 4;
            row.TPL_RAM = event % 4;
            insert.add();
        }
        insert.finish();
        transaction.commit();
    });
}

void paint(QWidget& window) {
    window.show();
    QCoreApplication::processEvents();
    window.grab();
}

/// The same board, filled by the week's rows of a prepared query on the index that ours reads.
size_t paintPlainly(PlainStatement& week, HalfHours working) {
    ui::Window window(nullptr, "Kalendar");
    auto* planner = new ui::Planner(&window);
    window.body().addWidget(planner, 1);
    planner->setTitle("<b>Plánovací kalendář akcí Brelinda</b>");
    // Scrolled to the working time, as ours opens, so that the same events are painted.
    planner->setWorkingTime(working.first, working.last);
    const QDate first = QDate::currentDate();
    planner->setFirstDay(first);
    QStringList headers;
    for (int day = 0; day < ui::Planner::days; ++day)
        headers << QLocale(QLocale::Czech).toString(first.addDays(day), "ddd dd.MM.yyyy");
    planner->setHeaders(headers);

    const auto key = [](const QDateTime& at) { // as the table's index keeps a moment
        return at.date().toJulianDay() * 24 * 60 * 60 * 1000 + at.time().msecsSinceStartOfDay();
    };
    week.execute({key(QDateTime(first, QTime(0, 0))), key(QDateTime(first.addDays(6), QTime(23, 59, 59, 999)))});
    std::vector<ui::PlannerItem> items;
    while (week.next()) {
        const int colour = week.value(5).toInt();
        items.push_back({.key = week.value(0).toString(),
                         .start = week.value(1).toDateTime(),
                         .end = week.value(2).toDateTime(),
                         .title = week.value(3).toString(),
                         .text = week.value(4).toString(),
                         .colour = QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff),
                         .icon = week.value(6).toInt(),
                         .frame = ui::PlannerItem::Frame(week.value(7).toInt()),
                         .timeOnly = week.value(8).toBool()});
    }
    if (items.empty()) throw Error("The week has no events");
    const size_t count = items.size();
    planner->setItems(std::move(items));
    paint(window);
    return count;
}

/// The calendar opens on this week and paints, with 100,000 events over ten years in the table.
/// Floor: the same board, the week's rows read by one plain prepared query.
const Benchmark calendar("calendar", [](const Site& site) {
    ui::setUpApplication();
    const db::Settings settings = calendarDatabase(site);
    TData data;
    data.database.open(settings);
    const HalfHours working = data.configuration.traits().workingTime;
    const PlainClient plain(settings);
    PlainStatement week = plain.prepare("SELECT tpl_key, tpl_stm, tpl_etm, tpl_hla, tpl_poz, tpl_bar, tpl_img, tpl_ram,"
                                        " tpl_cap FROM tpl0001 WHERE tpl_stm_key BETWEEN ? AND ? ORDER BY tpl_stm_key");
    if (TKalendar window(nullptr); window.planner().items().size() != paintPlainly(week, working))
        throw Error("The floor's week differs from ours");
    return race(
        [&] {
            TKalendar window(nullptr);
            if (window.planner().items().empty()) throw Error("The week has no events");
            paint(window);
        },
        [&] { paintPlainly(week, working); }, 40);
});

} // namespace
} // namespace bench

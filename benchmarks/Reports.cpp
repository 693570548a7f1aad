/*
 * Measures the price list twice: how drawing it grows with the number of cards, and how long
 * saving it as PDF takes. `StationWithCards` supplies a kept database of a chosen size, and
 * `Previews` receives the finished document in place of a preview window, to paint it or to keep
 * it. The PDF floor, `drawStrings`, puts the contents of the same pages on a writer with as little
 * in between as possible.
 */
#include "Bench.h"
#include "core/Station.h"
#include "core/tables/Schema.h"
#include "core/tables/Stock.h"
#include "platform/files/Paths.h"
#include "platform/print/Fonts.h"
#include "platform/print/Formats.h"
#include "platform/ui/Application.h"
#include "platform/ui/PreviewWindow.h"
#include "platform/ui/ProgressWindows.h"
#include "reports/stock/PriceList.h"

#include <QPainter>
#include <QPdfWriter>

namespace bench {
namespace {

constexpr int manyCards = 5'000, fewCards = 500;

struct StationWithCards : Station {
    StationWithCards(const Site& site, int cards) {
        // The number of cards is part of the database's name, so the large and the small firm are
        // kept apart.
        database.open(site.keptDatabase(QString("cards%1").arg(cards), [cards](db::Database& made) {
            createTables(made);
            Sortiment item(made);
            for (int card = 0; card < cards; ++card) {
                item.append();
                item.SOR_KAV = QString::number(100'000 + card);
                item.SOR_NAC = QString("Příčník lešení %1").arg(card);
                for (db::Text* code : {&item.SOR_DRU, &item.SOR_SKU, &item.SOR_VYR})
                    *code = "001";
                // Prices climb by 1.25 a card, so card 4 costs 5 and the printed amounts differ in
                // length.
                item.SOR_PC1 = card * 1.25;
                item.post();
            }
        }));
    }
};

struct Previews : print::Previewer {
    explicit Previews(std::function<void(const print::Document&)> action) : action(std::move(action)) {}
    bool show(const print::Document& document, const print::Destination&) override {
        action(document);
        return true;
    }

    std::function<void(const print::Document&)> action;
};

// Paints shades first, then pictures, borders and text, so that backgrounds do not cover what
// stands on them.
void drawStrings(const print::Document& document, const QString& path) {
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.setFont(QFont(print::families(print::Face::Sans), 9));
    // Page positions are in centimetres and the painter works in dots: at 1'200 dots per inch, one
    // centimetre is about 472 dots.
    const double dotsPerCentimetre = writer.resolution() / print::centimetresPerInch;
    const auto scaled = [dotsPerCentimetre](const QRectF& area) {
        return QRectF(area.topLeft() * dotsPerCentimetre, area.size() * dotsPerCentimetre);
    };
    for (const print::Page& page : document.pages) {
        // The writer opens with a first page already there, so a new one is begun only from the
        // second on. Comparing addresses works because `page` is a reference into the list.
        if (&page != &document.pages.front()) writer.newPage();
        // The percentage is the darkness: 25 percent gives a brightness of 0.75, a light grey.
        for (const print::Shade& shade : page.shades)
            painter.fillRect(scaled(shade.area), QColor::fromHsvF(0, 0, 1 - float(shade.percent) / 100));
        for (const print::Picture& picture : page.pictures)
            painter.drawImage(scaled(picture.area), picture.image);
        for (const QLineF& border : page.borders)
            painter.drawLine(border.p1() * dotsPerCentimetre, border.p2() * dotsPerCentimetre);
        // `drawText` takes a point on the baseline, so the text stands on the bottom edge of its
        // area.
        for (const print::Text& text : page.texts)
            painter.drawText(text.area.bottomLeft() * dotsPerCentimetre, text.text);
    }
}

/// The price list of 5,000 cards, from the command to the first painted page. Floor: ten times that of 500 cards.
const Benchmark report("report", [](const Site& site) {
    ui::setUpApplication();
    const ui::ProgressWindows progressWindows;
    // `grab` renders the window into a picture, which makes the first page be painted within the
    // timed run without showing the window.
    const Previews previews([](const print::Document& document) { ui::PreviewWindow(nullptr, document, {}).grab(); });
    StationWithCards large(site, manyCards), small(site, fewCards);
    // The floor's time is multiplied by 5'000 / 500 = 10, so a list whose cost grows in step with
    // the cards comes out near the floor, and a faster growth shows.
    return race([&] { SesCenik(large, "A", false); }, [&] { SesCenik(small, "A", false); })
        .withFloorTimes(manyCards / fewCards);
});

/// Saving that price list as PDF. Floor: the same frames and strings drawn straight on a QPdfWriter.
const Benchmark pdf("pdf", [](const Site& site) {
    const ui::ProgressWindows progressWindows;
    print::Document pages;
    const Previews previews([&](const print::Document& document) { pages = document; });
    StationWithCards station(site, manyCards);
    // Made once before the race to fill `pages`; both sides then write that same document, and
    // laying it out is not timed.
    SesCenik(station, "A", false);
    return race([&] { print::save(pages, files::path(site.folder, "saved.pdf")); },
                [&] { drawStrings(pages, files::path(site.folder, "drawn.pdf")); });
});

} // namespace
} // namespace bench

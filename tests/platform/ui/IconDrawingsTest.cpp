/*
 * Compares icons that IconDrawings prepares from SVG files with those QIcon makes from the same
 * files, pixel by pixel, in three modes and three sizes.
 */
#include "platform/ui/IconDrawings.h"

#include "platform/files/Files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr auto square = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48">
  <circle cx="24" cy="24" r="20" fill="#2f7fc1" stroke="#34495e" stroke-width="3"/>
  <path d="M14 24h20" stroke="#fff" stroke-width="4" stroke-linecap="round"/></svg>)";
// Twice as wide as high, so stretching it to the square icon size would show up in the comparison.
constexpr auto wide = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 24">
  <rect x="2" y="2" width="44" height="20" rx="4" fill="#e67e22"/></svg>)";

} // namespace

TEST(IconDrawings, GiveTheIconsTheirEnginesPixelsInEveryModeAndSize) {
    const QTemporaryDir folder;
    // The third file is never written, which gives the case of a missing drawing: both icons must
    // then be null.
    const QStringList files{folder.filePath("square.svg"), folder.filePath("wide.svg"), folder.filePath("none.svg")};
    files::replace(files[0], square);
    files::replace(files[1], wide);
    const QSize size(36, 36);

    ui::IconDrawings drawings(files, size);
    for (qsizetype at = 0; at < files.size(); ++at) {
        const QIcon plain(files[at]);
        EXPECT_EQ(plain.isNull(), at == 2) << "the drawings' plug-ins are installed";
        EXPECT_EQ(drawings.icon(at).isNull(), plain.isNull());
        const QIcon drawn = drawings.drawnIcon(at);
        // The drawings are prepared for 36 pixels, so 16 and 48 check that other sizes match as
        // well.
        for (const QSize asked : {size, QSize(16, 16), QSize(48, 48)})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
                EXPECT_EQ(drawn.pixmap(asked, mode).toImage(), plain.pixmap(asked, mode).toImage())
                    << files[at].toStdString() << " at " << asked.width() << " in mode " << mode;
    }
}

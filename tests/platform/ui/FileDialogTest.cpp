/*
 * Opens the file dialog on a temporary folder with one file and one subfolder and reads the cells
 * of its tree view, to check that sizes, dates and the folder type appear in Czech form.
 */
#include "platform/ui/PrintServices.h"

#include "platform/files/Files.h"
#include "support/keys/Keyboard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gmock/gmock.h>

namespace {

TEST(FileDialog, ListsSizesDatesAndFoldersInCzech) {
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("Ceníky");
    QFile file(folder.filePath("stav.dbf"));
    files::replace(file.fileName(), QByteArray(3000, 'x'));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Set after the content is written, since writing would change the modification time again.
    file.setFileTime({{2024, 3, 15}, {9, 5}}, QFileDevice::FileModificationTime);
    file.close();

    ui::ScreenFileDialogs dialogs;
    Keyboard keys;
    keys.start([&] { dialogs.chooseToOpen({.title = "Vyber soubor", .start = folder.path()}); });
    const auto* view = keys.front().findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    const auto row = [&](const QString& name) {
        // Looks the name up among the children of the folder shown; an invalid index means it
        // isn't listed yet.
        const auto named = view->model()->match(view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole, name);
        return named.value(0);
    };
    // The dialog's model fills in the background, so the rows may appear after the window does.
    ASSERT_TRUE(QTest::qWaitFor([&] { return row("stav.dbf").isValid() && row("Ceníky").isValid(); }));

    const auto shown = [&](const QModelIndex& row, int column) {
        return row.siblingAtColumn(column).data().toString();
    };
    // 3000 / 1024 is 2.93, written with a decimal comma.
    EXPECT_EQ(shown(row("stav.dbf"), 1), "2,93 KiB");
    EXPECT_EQ(shown(row("stav.dbf"), 3), "15.03.24 9:05");
    EXPECT_EQ(shown(row("Ceníky"), 2), "Složka");
    keys.press(Qt::Key_Escape);
    keys.expectNoWindow();
}

} // namespace

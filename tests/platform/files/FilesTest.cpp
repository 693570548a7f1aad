/*
 * Checks that files are read and replaced whole, that failures throw Error, and that paths and
 * names are made fit for the file system.
 */
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/text/Error.h"
#include "support/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Files, TextIsReplacedWholeInWindows1250) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("a.txt");
    files::replaceText(path, "a longer first version");
    // Shorter than the first version, so any leftover bytes would show.
    files::replaceText(path, "Kč €→");

    // The arrow has no place in Windows-1250 and becomes a question mark.
    EXPECT_EQ(files::read(path), QByteArray("K\xE8 \x80?"));
    EXPECT_EQ(files::readText(path), "Kč €?");
    // Hidden files count too, so a forgotten temporary one would be found.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
}

TEST(Files, FailuresAreErrors) {
    const QTemporaryDir folder;
    EXPECT_THROW(files::read(folder.filePath("missing")), Error);
    EXPECT_THROW(files::read(folder.path()), Error);
    EXPECT_THROW(files::replace(folder.filePath("missing/a.txt"), "x"), Error);
}

TEST(Paths, BackslashesSeparateFolders) {
    EXPECT_EQ(files::path("/firm/", "\\Import\\"), "/firm/Import");
    EXPECT_EQ(files::path("data\\a.dbf"), "data/a.dbf");
}

TEST(Paths, ACodeCannotLeadOutOfItsFolder) {
    EXPECT_EQ(files::safeName("../a\\b\n"), ".._a_b_");
    // Dots stay within a name, but a name of two dots alone would mean the parent folder.
    EXPECT_EQ(files::safeName(".."), "__");
    EXPECT_EQ(files::safeName("Č 01.2"), "Č 01.2");
}

/*
 * Checks how settings are read from one section of an INI file in Windows-1250 and how changes are
 * written back without touching the rest.
 */
#include "platform/files/IniFile.h"
#include "platform/files/Files.h"
#include "platform/text/Error.h"
#include "support/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

struct Ini : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("a.ini");

    // Writes the bytes as they are and opens them for the section Main.
    files::IniFile holding(const QByteArray& bytes) {
        files::replace(path, bytes);
        return {path, "Main"};
    }
};

TEST_F(Ini, ReadsTheFirstKeyOfItsOwnSectionInAnyCase) {
    // The first of two equal keys wins, with blanks around it cut off; quotes keep theirs.
    const auto ini = holding("Top=1\n[Other]\nName=other\n [MAIN] \r\n;Hidden=1\r\n name = K\xE8 \r\nName=second\r\n"
                             "Path=C:\\new,a=b;c\nQuoted=\" x \"\nEmpty=\n[Last]\nLate=1");

    EXPECT_EQ(ini.text("Name", "-"), "Kč");
    EXPECT_EQ(ini.text("Path", "-"), "C:\\new,a=b;c");
    EXPECT_EQ(ini.text("Quoted", "-"), " x ");
    EXPECT_EQ(ini.text("Empty", "-"), "");
    for (const char* absent : {"Top", "Hidden", "Late"})
        EXPECT_FALSE(ini.find(absent)) << absent;
}

TEST_F(Ini, AByteOrderMarkDoesNotHideTheSection) {
    EXPECT_EQ(holding("\xEF\xBB\xBF[Main]\nA=1").integer("A", 0), 1);
}

TEST_F(Ini, IntegersAreStrictAndFlagsAreNot) {
    const auto ini = holding("[Main]\nMinus=-1\nZero=0\nWord=yes\nHuge=3000000000");

    EXPECT_EQ(ini.integer("Minus", 7), -1);
    EXPECT_EQ(ini.integer("Missing", 7), 7);
    EXPECT_THROW(ini.integer("Word", 7), Error);
    // 3000000000 is beyond 2147483647, the largest 32-bit integer.
    EXPECT_THROW(ini.integer("Huge", 7), Error);
    EXPECT_TRUE(ini.flag("Minus", false));
    EXPECT_FALSE(ini.flag("Zero", true));
    // A word is no number, so the flag falls back to the given default, whichever it is.
    EXPECT_FALSE(ini.flag("Word", false));
    EXPECT_TRUE(ini.flag("Word", true));
}

TEST_F(Ini, SavingKeepsEveryOtherByte) {
    // Byte 81 has no character in Windows-1250 and would not survive decoding and encoding.
    auto ini = holding("; \x81 note\r\n[Main]\r\nx = 1\r\n Keep = a\\b \r\n\r\n[Other]\r\nY=5\r\n");
    ini.set("X", 2);
    // Y exists in Other alone, so it is added after the last key of Main, before the blank line.
    ini.set("Y", -3);
    ini.save();

    EXPECT_EQ(files::read(path), "; \x81 note\r\n[Main]\r\nX=2\r\n Keep = a\\b \r\nY=-3\r\n\r\n[Other]\r\nY=5\r\n");
}

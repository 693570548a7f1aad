/*
 * Checks the reader of dBase tables on files made by the tests' writer and on one embedded sample.
 * A test writes bytes to a temporary folder, opens them, looks fields up by name and type, and
 * reads cells through those fields. The damaged files are variants of one good table, with single
 * bytes changed or the end cut off.
 */
#include "platform/files/XBaseFile.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/text/Error.h"
#include "support/XBaseWriter.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct XBase : testing::Test {
    QString write(const QByteArray& bytes, const QString& name = "Pod0000.dbf") {
        const QString path = folder.filePath(name);
        files::replace(path, bytes);
        return path;
    }

    QTemporaryDir folder;
};

// Four records, the second marked as deleted. The last holds letters beyond ASCII and the largest
// 32-bit number, the upper limit that integer has to accept.
const QByteArray whole = xBaseTable(basisColumns(), {basisRow("100001", "01", "12", "P-1"),
                                                     {{"P-1", "ŽĚ", "", "", "-3"}, true},
                                                     basisRow(" 0023", "A", "", "P-2 "),
                                                     {{"P-1", "čšř", "ý", "Ďábel", "2147483647"}}});

} // namespace

TEST_F(XBase, ReadsTheLiveRowsByFieldNamesInAnyCase) {
    const files::XBaseFile file(write(whole));
    const files::XBaseField& card = file.field("pod_kav", "C");
    const files::XBaseField& count = file.field("POD_KSD", "N");
    const files::XBaseField& document = file.field("POD_PCD", "C");

    // Rows are numbered without the deleted one, so row 1 below is the third record of the file.
    ASSERT_EQ(file.count(), 3);
    EXPECT_EQ(file.text(0, card), "100001");
    EXPECT_EQ(file.integer(0, count), 12);
    // Trailing blanks go, leading ones stay; an empty number is 0.
    EXPECT_EQ(file.text(1, card), " 0023");
    EXPECT_EQ(file.text(1, document), "P-2");
    EXPECT_EQ(file.integer(1, count), 0);
    EXPECT_EQ(file.text(2, card), "čšř");
    EXPECT_EQ(file.text(2, file.field("POD_NAZ", "C")), "Ďábel");
    EXPECT_EQ(file.integer(2, count), 2147483647);
}

/// Written by another program than the tests' writer, in its own field order and with its language byte: four rows
/// of the basis file, the third deleted, the last with a blank quantity.
TEST_F(XBase, ReadsATableAsAnotherProgramWroteIt) {
    const QByteArray written = QByteArray::fromBase64(
        "A34MHQQAAAChABkAAAAAAAAAAAAAAAAAAAAAAAAfAABQT0RfS0FWAAAAAEMBAAAABgAAAAAAAAAAAAAAAAAAAFBPRF9JTkQAAAAAQwcAAAAC"
        "AAAAAAAAAAAAAAAAAAAAUE9EX0tTRAAAAABOCQAAAAYAAAAAAAAAAAAAAAAAAABQT0RfUENEAAAAAEMPAAAACgAAAAAAAAAAAAAAAAAAAA0g"
        "MTAwMDAxMDEgICAgIDRQLTesICAgICAgIDEwMDAyICAgICAgIC0zUC04ICAgICAgICoxMDAwMDMwMiAgICAgNlAtN6wgICAgICAgprVETrUg"
        "MSAgICAgICAgICAgICAgICAgGg==");
    const files::XBaseFile file(write(written));
    // Looked up by name, so the order of the fields in the file does not matter.
    const files::XBaseField& card = file.field("POD_KAV", "C");
    const files::XBaseField& variant = file.field("POD_IND", "C");
    const files::XBaseField& count = file.field("POD_KSD", "N");
    const files::XBaseField& document = file.field("POD_PCD", "C");

    ASSERT_EQ(file.count(), 3);
    const auto row = [&](qsizetype at) {
        return QStringList{file.text(at, card), file.text(at, variant), QString::number(file.integer(at, count)),
                           file.text(at, document)};
    };
    EXPECT_EQ(row(0), QStringList({"100001", "01", "4", "P-7Č"}));
    EXPECT_EQ(row(1), QStringList({"10002", "", "-3", "P-8"}));
    // The record after the deleted one becomes row 2, and its blank quantity reads as 0.
    EXPECT_EQ(row(2), QStringList({"ŽÁDNÁ", "1", "0", ""}));
}

TEST_F(XBase, AFieldMustExistWithItsType) {
    const files::XBaseFile file(write(whole));
    EXPECT_THAT([&] { file.field("POD_CEN", "N"); },
                testing::ThrowsMessage<Error>(HasSubstr("neobsahuje pole POD_CEN")));
    // The field exists, but as a number: asking for it as text is refused instead of converted.
    EXPECT_THROW(file.field("POD_KSD", "C"), Error);
}

/// Every length is checked against the file before anything is read, and the message names the file.
TEST_F(XBase, ADamagedFileIsRefusedWhole) {
    // Returns a copy of the good table with the bytes from the given place overwritten, so its
    // length stays the same.
    const auto changed = [](int at, std::initializer_list<char> bytes) {
        QByteArray copy = whole;
        for (const char byte : bytes)
            copy[at++] = byte;
        return copy;
    };
    // The header has 32 bytes, 32 for each of five fields and an end mark: 193. A record has its
    // deletion mark and the widths of the fields: 50. With four records and the final mark the
    // file is 394 bytes long.
    const int headerLength = 32 + 5 * 32 + 1, recordLength = 1 + 10 + 6 + 2 + 20 + 11;
    // Numbers in the header begin with their low byte: the record count at 4, the header length at
    // 8, the record length at 10. As 193 and 50 fit one byte, changing the low one suffices, while
    // FF 7F makes a header of 32767 bytes. The quantity is the last 11 bytes of a record, so 193 +
    // 50 - 11 = 232 is where the first row's begins. Three nines over the start of the last row's
    // take it beyond 32 bits.
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"empty", {}},
        {"cut in the header", whole.first(20)},
        {"cut in the field list", whole.first(100)},
        {"cut in a record", whole.first(headerLength + recordLength + 5)},
        {"without its last record", whole.first(headerLength + 3 * recordLength)},
        {"a record count past the end", changed(4, {'\x05'})},
        {"a record count short of the end", changed(4, {'\x02'})},
        {"a longer record", changed(10, {char(recordLength + 1)})},
        {"a shorter record", changed(10, {char(recordLength - 1)})},
        {"a longer header", changed(8, {char(headerLength + 1)})},
        {"a shorter header", changed(8, {char(headerLength - 1)})},
        {"a header past the end", changed(8, {'\xFF', '\x7F'})},
        {"a record without its deletion mark", changed(headerLength + recordLength, {'X'})},
        {"not a table", changed(0, {'\x30'})},
        {"a field of no length", changed(32 + 16, {'\0'})},
        {"a number that is none", changed(headerLength + recordLength - 11, {'1', '2', 'x'})},
        {"a number of more than 32 bits", changed(headerLength + 4 * recordLength - 11, {'9', '9', '9'})},
    };
    for (const auto& [name, bytes] : damaged) {
        // Adds the name of the case to a failure, as all cases share the same check.
        SCOPED_TRACE(name);
        const QString path = write(bytes);
        EXPECT_THAT(
            [&] {
                // Opening, looking up the field and reading the quantities all happen inside the
                // checked call, since a bad digit may come to light only when its cell is read.
                const files::XBaseFile file(path);
                const files::XBaseField& count = file.field("POD_KSD", "N");
                for (qsizetype row = 0; row < file.count(); ++row)
                    file.integer(row, count);
            },
            testing::ThrowsMessage<Error>(HasSubstr("Soubor " + path.toStdString())));
    }
}

TEST_F(XBase, ATableMayEndWithoutItsMark) {
    // The good table ends in a single mark byte after the last record. Cutting it off loses no
    // row, unlike the cuts above.
    EXPECT_EQ(files::XBaseFile(write(whole.chopped(1))).count(), 3);
}

TEST(Paths, AFileIsFoundWhateverTheCaseOfItsName) {
    const QTemporaryDir folder;
    // Nothing found is an empty string, not an exception.
    EXPECT_EQ(files::findFile(folder.path(), "Pod0000.dbf"), "");
    files::replace(folder.filePath("POD0000.DBF"), "x");
    // The result has the name as it is on the disk, and the slash at the end of the folder is not
    // doubled.
    EXPECT_EQ(files::findFile(folder.path() + "/", "Pod0000.dbf"), folder.filePath("POD0000.DBF"));
    // Without a folder nothing is found.
    EXPECT_EQ(files::findFile({}, "Pod0000.dbf"), "");
}

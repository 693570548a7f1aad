#pragma once

// The frame of every import of an exchange file. A file is read and checked whole first, keeping only what it needs to
// decide; then it is read again and each of its documents ("DOKLAD") is one transaction, so that it arrives whole or
// not at all, and each element in it nests as a savepoint, so that an element the rules refuse is left out alone.

#include "exchange/ExchangeDocument.h"
#include "exchange/ExchangeReader.h"
#include "platform/db/BulkInsert.h"
#include "platform/text/Error.h"

#include <QDate>
#include <QSet>

#include <memory>
#include <optional>

class LockedCards;
struct PrecHlav;
struct Station;

/// The attributes of one element as its document type reads them. A missing or empty value is empty; a value that
/// cannot be read is shown ("Problem s dekodovanim …") and is empty too.
class Captured {
public:
    explicit Captured(const ReadElement& element) : element_(element) {}

    const QString& name() const { return element_.name; }
    bool has(const char* attribute) const;

    /// As written, blanks included.
    QString text(const char* attribute) const;
    /// Through DecodeHexEntities.
    QString decoded(const char* attribute) const;
    std::optional<double> number(const char* attribute) const;
    std::optional<qint64> whole(const char* attribute) const;
    /// "30.12.1899", which the writer gives an empty date, is empty.
    std::optional<QDate> date(const char* attribute) const;
    /// Whether the value is exactly the literal.
    bool flag(const char* attribute, const char* literal) const;
    /// A number that cannot be read takes the fallback without a word; so does an empty one, unless `emptyIsZero`.
    double guarded(const char* attribute, double fallback, bool emptyIsZero) const;
    qint64 guardedWhole(const char* attribute, qint64 fallback, bool emptyIsZero) const;

    /// The value of a table's attribute, read as the attribute says.
    db::Value value(const Attribute& attribute, const db::Field& field) const;

private:
    std::optional<QString> given(const char* attribute) const;
    void cannotRead(const char* attribute, const QString& value) const;

    const ReadElement& element_;
    /// Where the search for the next attribute starts: past the last one found, as a row reads them in the file's
    /// order.
    mutable qsizetype next_ = 0;
};

/// A row and the fields that its attributes carry, found once for all the elements that it takes.
class AttributeRow {
public:
    AttributeRow(db::Table& row, Attributes attributes);

    db::Table& row() const { return row_; }
    /// Sets the fields from the element's attributes, in the order of the attributes.
    void read(const Captured& element) const;

private:
    db::Table& row_;
    Attributes attributes_;
    std::vector<db::Field*> fields_;
};

/// Appends, many to a statement, the rows of a document whose keys the table lacks. The table's keys are read once;
/// a row whose key it has, or that an element before has given, is passed over.
class MissingRows {
public:
    MissingRows(const AttributeRow& row, const db::Index& key);

    /// Reads the row from the element's attributes; `complete` may set more fields. An element without every part
    /// of the key is left out. False when the key was there.
    bool append(const Captured& element, const std::function<void()>& complete = {});
    /// Stores the rows that wait. A step calls it before the document ends.
    void finish();

private:
    QString keyOfRow() const;
    /// A key that came into the table meanwhile fails the document, as every failure to store does.
    void storing(const std::function<void()>& store);

    const AttributeRow& row_;
    std::vector<const db::Field*> key_;
    QSet<QString> keys_;
    db::BulkInsert bulk_;
};

/// Thrown by a step for an element that it leaves out: the user is told "Problem se zápisem " and its name.
struct ElementLeftOut : std::exception {};
/// Thrown by a step for an element whose line was refused, as the user has been told: it goes back without a word more.
struct ElementRefused : std::exception {};
/// Thrown by a step for an element that it leaves out with a message of its own, told in place of that one.
struct ElementFailed : Error {
    using Error::Error;
};

/// The width of a card number (`SOR_KAV`), to which the card that a file names is cut.
inline constexpr qsizetype cardWidth = 6;

/// The card that a line names, cut to the width of a card number as a lookup of the card cuts it.
inline QString cardOfLine(const Captured& line) {
    return line.text("KARTA").left(cardWidth);
}

/// What one document type does with a document. A new one serves each document, so nothing of one passes to the
/// next. Each step runs in the document's transaction; an Error leaves the element out, a database failure ends
/// the file.
class DocumentSteps {
public:
    virtual ~DocumentSteps() = default;

    /// Before the first element: a header to number, say. An Error here leaves the document out, with its message.
    /// `cards` are those that the document's lines name (DocumentType::cardOf), locked for the whole document and
    /// read once: a line posts on them.
    virtual void begin(const ReadDocument& document, LockedCards& cards);
    /// At the end of each element, in the order of the file, in a savepoint of its own unless it does not nest.
    virtual void end(const Captured& element) = 0;
    /// Whether each element needs a savepoint. One whose elements each write a single row at most, and that last, has
    /// nothing to undo when an element fails, and saves the two statements of a savepoint for each.
    virtual bool nestsElements() const { return true; }
    /// At the end of the document, in a savepoint as an element of the name "DOKLAD".
    virtual void finish();
};

/// What the command that started an import lends to the documents of the file.
struct ImportTarget {
    /// A repricing that the command has numbered for the file, in edit: its repricing documents go onto it.
    PrecHlav* repricing = nullptr;
};

/// A type of document that a file may hold.
struct DocumentType {
    const char* code; ///< "TYP"
    /// "Zap" and "Blo" are imported whatever their version.
    bool checksVersion;
    /// With what the command lends, which only some types take.
    std::unique_ptr<DocumentSteps> (*make)(Station& station, const ImportTarget& target);
    /// The item card that a line ("POLOZKA") names, for a type whose documents lock the cards of their lines in the
    /// one order before anything is written; a line without one adds none.
    QString (*cardOf)(const Captured& line) = nullptr;
    /// Whether its steps read the header ("HLAVICKA") before the first element, so that the file's reading keeps it.
    bool readsHeaderFirst = false;
};

/// The type of that code, compared exactly; null for none.
const DocumentType* documentType(const QString& code);

enum class ImportEnd {
    ReadToEnd,
    /// "Soubor poškozen, nebo špatný formát.": nothing imported, or, for a file that another program changed while
    /// its documents were being written, nothing from the document that was being written on
    Damaged,
    Broken, ///< a database failure rolled the document back and ended the file, as the user has been told
    Busy,   ///< another import runs
};

/// Imports the file. Messages follow each document, in order.
ImportEnd importExchangeFile(Station& station, const QString& path, const ImportTarget& target = {});

/// Asks for an exchange file in the import folder.
std::optional<QString> chooseImportFile(Station& station);

/// The import command of a document list: a file and its import, with no word of its own. The list shows what came.
void runListImport(Station& station);

/// A year-end command of the main menu: a file, its import and "Import dokončen !" once it has been read to its end.
void runTransferImport(Station& station);

/*
 * Reads an exchange file twice and writes its documents to the database, one transaction for each.
 * importExchangeFile first checks the whole file and keeps what each document needs, then walks it
 * again and gives the documents to importDocument, which locks their cards and passes each element
 * to the type's DocumentSteps through runStep. The exception that leaves a step decides how much
 * is undone: the element or the document, and whether the file goes on. Captured turns attributes
 * into values, AttributeRow puts them into a table's fields, and MissingRows stores the rows whose
 * keys the table lacks.
 */
#include "exchange/Imports.h"

#include "catalogue/LinePosting.h"
#include "core/Station.h"
#include "exchange/RepeatedFailures.h"
#include "platform/db/Errors.h"
#include "platform/db/Table.h"
#include "platform/db/Transaction.h"
#include "platform/files/FileDialogs.h"
#include "platform/system/Messages.h"
#include "platform/system/Progress.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <QFileInfo>

namespace {

const QDate noDate(1899, 12, 30);
const QString noDateText = "30.12.1899";
/// A message shows no more of a value than this.
constexpr qsizetype shownValue = 200;

} // namespace

// Searches in a ring from next_, so attributes asked for in the file's order are each found at the
// first comparison. With 5 attributes and next_ at 3 it looks at 3, 4, 0, 1, 2. After the last one
// is found next_ equals count, and the remainder brings it back to 0. An element without
// attributes never enters the loop, so nothing is divided by 0.
std::optional<QString> Captured::given(const char* attribute) const {
    const QLatin1StringView name(attribute);
    const QXmlStreamAttributes& all = element_.attributes;
    for (qsizetype looked = 0, count = all.size(); looked < count; ++looked) {
        const qsizetype at = (next_ + looked) % count;
        if (all[at].qualifiedName() != name) continue;
        next_ = at + 1;
        return all[at].value().toString();
    }
    return std::nullopt;
}

bool Captured::has(const char* attribute) const {
    return given(attribute).has_value();
}

void Captured::cannotRead(const char* attribute, const QString& value) const {
    const QString shown = value.size() > shownValue ? value.left(shownValue) + "…" : value;
    showFailure("Problem s dekodovanim Element=" + element_.name + " Name=" + attribute + " Hodnota " + shown);
}

QString Captured::text(const char* attribute) const {
    return given(attribute).value_or(QString());
}

QString Captured::decoded(const char* attribute) const {
    const QString value = text(attribute);
    // Most free text is empty, or holds no reference.
    return value.contains(u'&') ? DecodeHexEntities(value) : text::trimmedOfControls(value);
}

std::optional<double> Captured::number(const char* attribute) const {
    const QString value = text(attribute);
    if (value.isEmpty()) return std::nullopt;
    const auto number = text::parseNumber(value);
    if (!number) cannotRead(attribute, value);
    return number;
}

std::optional<qint64> Captured::whole(const char* attribute) const {
    const QString value = text(attribute);
    if (value.isEmpty()) return std::nullopt;
    const auto number = text::parseInteger(value);
    if (!number) cannotRead(attribute, value);
    return number;
}

std::optional<QDate> Captured::date(const char* attribute) const {
    const QString value = text(attribute);
    // The usual spelling of the empty date ends here without a parse; the comparison with noDate
    // below catches the same day in another spelling that parseDate accepts.
    if (value.isEmpty() || value == noDateText) return std::nullopt;
    const auto date = text::parseDate(value);
    if (!date) cannotRead(attribute, value);
    if (date == noDate) return std::nullopt;
    return date;
}

bool Captured::flag(const char* attribute, const char* literal) const {
    return text(attribute) == QLatin1StringView(literal);
}

// Unlike number, this reports nothing. With a fallback of 0.01, "abc" gives 0.01, and an empty
// value gives 0 if emptyIsZero is set.
double Captured::guarded(const char* attribute, double fallback, bool emptyIsZero) const {
    const QString value = text(attribute);
    if (value.isEmpty() && emptyIsZero) return 0;
    return text::parseNumber(value).value_or(fallback);
}

qint64 Captured::guardedWhole(const char* attribute, qint64 fallback, bool emptyIsZero) const {
    const QString value = text(attribute);
    if (value.isEmpty() && emptyIsZero) return 0;
    return text::parseInteger(value).value_or(fallback);
}

namespace {

template <class T>
db::Value orEmpty(const std::optional<T>& value) {
    return value ? db::Value(*value) : db::Value();
}

} // namespace

// Three choices, each made only if the one before left it open: the attribute's reading, then its
// form, then the column's type. Reading::Whole thus gives an integer whatever the form or the
// column.
db::Value Captured::value(const Attribute& attribute, const db::Field& field) const {
    const char* name = attribute.name;
    switch (attribute.reading) {
    case Reading::Whole: return orEmpty(whole(name));
    // Only an exact "A" stays; a missing mark or anything else becomes "N", so the field is never
    // left empty.
    case Reading::OldMark: return text(name) == u"A" ? "A" : "N";
    case Reading::Guarded: return guarded(name, attribute.fallback, attribute.emptyIsZero);
    case Reading::GuardedWhole: return guardedWhole(name, qint64(attribute.fallback), attribute.emptyIsZero);
    case Reading::AsWritten: break;
    }
    switch (attribute.form) {
    case Form::Free: return decoded(name);
    case Form::Date: return orEmpty(date(name));
    case Form::Truth: return flag(name, "True");
    case Form::Field: break;
    }
    switch (field.type()) {
    case db::Type::Number: return orEmpty(number(name));
    case db::Type::Integer: return orEmpty(whole(name));
    case db::Type::Flag: return flag(name, "Ano");
    case db::Type::Date: return orEmpty(date(name));
    default: return text(name);
    }
}

AttributeRow::AttributeRow(db::Table& row, Attributes attributes) : row_(row), attributes_(attributes) {
    fields_.reserve(attributes.size());
    for (const Attribute& attribute : attributes)
        fields_.push_back(row.field(QString::fromLatin1(attribute.field)));
}

void AttributeRow::read(const Captured& element) const {
    for (std::size_t at = 0; at < fields_.size(); ++at)
        fields_[at]->setValue(element.value(attributes_[at], *fields_[at]));
}

// Selects only the key's columns, in the order in which key_ collects them, so a column's number
// is also its place in key_. U+0000 between the parts keeps "AB" + "C" apart from "A" + "BC".
// keyOfRow must join its parts in the same way, or rows already there would not be recognised.
MissingRows::MissingRows(const AttributeRow& row, const db::Index& key) : row_(row), bulk_(row.row()) {
    db::Sql query("SELECT");
    for (const db::KeyField& part : key.fields()) {
        if (!key_.empty()) query << ",";
        query << part.field->key();
        key_.push_back(part.field);
    }
    query << "FROM" << row.row();
    for (const db::Record& record : row.row().database().select(query)) {
        QStringList parts;
        for (int column = 0; column < int(key_.size()); ++column)
            parts << record.text(column);
        keys_.insert(parts.join(QChar(0)));
    }
}

// Upper case makes "ab1" and "AB1" one key, so the second of them in a document is passed over.
QString MissingRows::keyOfRow() const {
    QStringList parts;
    for (const db::Field* part : key_)
        parts << part->value().toString().toUpper();
    return parts.join(QChar(0));
}

// runStep blames a DuplicateKey on one element and goes on. A bulk statement may carry the rows of
// many elements, so the clash is turned into a db::Failure, which takes back the document.
void MissingRows::storing(const std::function<void()>& store) {
    try {
        store();
    } catch (const db::DuplicateKey&) {
        throw db::Failure("Záznam se stejným klíčem mezitím zapsal někdo jiný.");
    }
}

// The key is taken only after `complete` has run, so that may still supply a part of it. Every way
// out before the row goes to bulk_ cancels the appended row.
bool MissingRows::append(const Captured& element, const std::function<void()>& complete) {
    db::Table& table = row_.row();
    table.append();
    QString key;
    try {
        row_.read(element);
        if (complete) complete();
        for (const db::Field* part : key_)
            if (part->isEmpty()) throw ElementLeftOut();
        key = keyOfRow();
        if (keys_.contains(key)) {
            table.cancel();
            return false;
        }
    } catch (...) {
        table.cancel();
        throw;
    }
    // Noted at once, so a second element with this key is recognised while the first still waits
    // in bulk_.
    keys_.insert(key);
    storing([this] { bulk_.add(); });
    return true;
}

void MissingRows::finish() {
    storing([this] { bulk_.finish(); });
}

void DocumentSteps::begin(const ReadDocument&, LockedCards&) {}

void DocumentSteps::finish() {}

namespace {

/// A database failure that has ended the file.
struct FileBroken : std::exception {};

/// One element, or the document's end, in a savepoint if it `nests`: an Error leaves it out, a database failure goes
/// up.
void runStep(db::Database& database, bool nests, const QString& name, const std::function<void()>& step) {
    // Without a savepoint the handlers have nothing to roll back: what such a step wrote before it
    // threw stays in the document.
    std::optional<db::Transaction> savepoint;
    if (nests) savepoint.emplace(database);
    const auto leaveOut = [&] {
        if (savepoint) savepoint->rollback();
        showFailure("Problem se zápisem " + name);
    };
    try {
        step();
        if (savepoint) savepoint->commit();
    } catch (const ElementFailed& failure) {
        if (savepoint) savepoint->rollback();
        sys::showMessage(messageOf(failure));
    } catch (const ElementRefused&) {
        if (savepoint) savepoint->rollback();
    } catch (const db::DuplicateKey&) {
        // A duplicate key costs this element alone, while other database failures leave the
        // function through the next handler and end the file.
        leaveOut();
    } catch (const db::Failure&) {
        throw;
    } catch (const std::exception&) {
        leaveOut();
    }
}

/// One document in one transaction. A document left out is told of; a database failure ends the file.
void importDocument(Station& station, const DocumentType& type, const ImportTarget& target,
                    const ReadDocument& document, ExchangeFile& file, sys::Progress& progress,
                    const QString& fileName) {
    db::Database& database = station.database;
    // The transaction, the locked cards and the steps live inside this block, so they are
    // destroyed before a handler below shows its message.
    try {
        db::Transaction transaction(database);
        LockedCards locked = lockItemCards(database, QStringList(document.cards.begin(), document.cards.end()));
        const std::unique_ptr<DocumentSteps> steps = type.make(station, target);
        steps->begin(document, locked);
        while (const std::optional<ReadElement> element = file.nextElement()) {
            runStep(database, steps->nestsElements(), element->name, [&] { steps->end(Captured(*element)); });
            progress.step();
        }
        // Nests even when the elements do not. An exception here that is no db::Failure takes back
        // only what finish wrote, and the elements' work is still committed.
        runStep(database, true, "DOKLAD", [&] { steps->finish(); });
        transaction.commit();
    } catch (const db::Failure& failure) {
        sys::showMessage("Import souboru " + fileName + " přerušen: " + messageOf(failure) +
                         " Doklad, který se zapisoval, se nezapsal.");
        // Thrown from a handler, so the handlers beside it do not catch it; importExchangeFile
        // ends the file on it without a second message.
        throw FileBroken();
    } catch (const DamagedFile&) {
        throw; // the file changed while it was read: it ends, and the document goes back
    } catch (const std::exception& error) {
        sys::showMessage(messageOf(error));
    }
}

/// What the file's first reading keeps for a document's type: the cards that its lines name, and its header.
void keepForItsType(ReadDocument& document, const ReadElement& element) {
    const DocumentType* type = documentType(document.type);
    if (!type) return;
    if (type->cardOf && element.name == u"POLOZKA")
        if (const QString card = type->cardOf(Captured(element)); !card.isEmpty()) document.cards.insert(card);
    // Of several headers the last one stays.
    if (type->readsHeaderFirst && element.name == u"HLAVICKA") document.header = element;
}

} // namespace

ImportEnd importExchangeFile(Station& station, const QString& path, const ImportTarget& target) {
    const ImportRun run(station);
    if (!run.isStarted()) return ImportEnd::Busy;
    const RepeatedFailures failures;

    std::optional<ExchangeFile> file;
    std::vector<ReadDocument> documents;
    // Nothing has been written yet, so any failure in this block, one unknown document type
    // included, refuses the whole file with the same message.
    try {
        file.emplace(path);
        documents = file->check(keepForItsType);
        for (const ReadDocument& document : documents)
            if (!documentType(document.type)) throw DamagedFile();
    } catch (const std::exception&) {
        sys::showMessage(DamagedFile().what());
        return ImportEnd::Damaged;
    }

    const QString fileName = QFileInfo(path).fileName();
    qint64 elements = 0;
    for (const ReadDocument& document : documents)
        elements += document.elements;
    sys::Progress progress(sys::Work::Import, "Import " + fileName, elements);
    try {
        for (const ReadDocument& document : documents) {
            if (!file->nextDocument()) throw DamagedFile(); // the first reading found one more
            const DocumentType& type = *documentType(document.type);
            if (type.checksVersion && document.version != u"1.00") {
                sys::showMessage("Neplatný formát dat nebo jiná verze exportu ;");
                // The total counted these elements too, so they are stepped in one go. They stay
                // unread, and the next nextDocument has to start past them.
                progress.step(document.elements);
                continue;
            }
            importDocument(station, type, target, document, *file, progress, fileName);
        }
    } catch (const FileBroken&) {
        // Documents committed before this one stay in the database.
        return ImportEnd::Broken;
    } catch (const DamagedFile& damaged) {
        sys::showMessage(damaged.what());
        return ImportEnd::Damaged;
    }
    // Also reached when elements or whole documents were left out: the file was read through,
    // which does not mean that all of it was stored.
    return ImportEnd::ReadToEnd;
}

std::optional<QString> chooseImportFile(Station& station) {
    return files::chooseFileToOpen({
        .start = station.configuration.importFolder,
        .types = {{"CRM Data exchange (*.xml)", {"XML"}}},
    });
}

void runTransferImport(Station& station) {
    const std::optional<QString> path = chooseImportFile(station);
    if (path && importExchangeFile(station, *path) == ImportEnd::ReadToEnd) sys::showMessage("Import dokončen !");
}

void runListImport(Station& station) {
    if (const std::optional<QString> path = chooseImportFile(station)) importExchangeFile(station, *path);
}

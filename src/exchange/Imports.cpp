#include "exchange/Imports.h"

#include "catalogue/LinePosting.h"
#include "core/Station.h"
#include "platform/db/Errors.h"
#include "platform/db/Table.h"
#include "platform/db/Transaction.h"
#include "platform/files/FileDialogs.h"
#include "platform/files/Files.h"
#include "platform/system/Messages.h"
#include "platform/system/Progress.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

const QDate noDate(1899, 12, 30);
/// A message shows no more of a value than this.
constexpr qsizetype shownValue = 200;

} // namespace

std::optional<QString> Captured::given(const char* attribute) const {
    const QLatin1StringView name(attribute);
    if (!element_.attributes.hasAttribute(name)) return std::nullopt;
    return element_.attributes.value(name).toString();
}

bool Captured::has(const char* attribute) const {
    return element_.attributes.hasAttribute(QLatin1StringView(attribute));
}

void Captured::cannotRead(const char* attribute, const QString& value) const {
    const QString shown = value.size() > shownValue ? value.left(shownValue) + "…" : value;
    sys::showMessage("Problem s dekodovanim Element=" + element_.name + " Name=" + attribute + " Hodnota " + shown);
}

QString Captured::text(const char* attribute) const {
    return given(attribute).value_or(QString());
}

QString Captured::decoded(const char* attribute) const {
    return DecodeHexEntities(text(attribute));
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
    if (value.isEmpty()) return std::nullopt;
    const auto date = text::parseDate(value);
    if (!date) cannotRead(attribute, value);
    if (date == noDate) return std::nullopt;
    return date;
}

bool Captured::flag(const char* attribute, const char* literal) const {
    return text(attribute) == QLatin1StringView(literal);
}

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

db::Value Captured::value(const Attribute& attribute, const db::Field& field) const {
    const char* name = attribute.name;
    switch (attribute.reading) {
    case Reading::Whole: return orEmpty(whole(name));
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

void readAttributes(db::Table& row, Attributes attributes, const Captured& element) {
    for (const Attribute& attribute : attributes) {
        db::Field& field = *row.field(QString::fromLatin1(attribute.field));
        field.setValue(element.value(attribute, field));
    }
}

QStringList DocumentSteps::cards(const ReadDocument&) const {
    return {};
}

void DocumentSteps::begin(const ReadDocument&) {}

void DocumentSteps::finish() {}

namespace {

/// A database failure that has ended the file.
struct FileBroken : std::exception {};

/// One element, or the document's end, in a savepoint: an Error leaves it out, a database failure goes up.
void runStep(db::Database& database, const QString& name, const std::function<void()>& step) {
    db::Transaction savepoint(database);
    try {
        step();
        savepoint.commit();
    } catch (const ElementFailed& failure) {
        savepoint.rollback();
        sys::showMessage(messageOf(failure));
    } catch (const db::DuplicateKey&) {
        savepoint.rollback();
        sys::showMessage("Problem se zápisem " + name);
    } catch (const db::Failure&) {
        throw;
    } catch (const std::exception&) {
        savepoint.rollback();
        sys::showMessage("Problem se zápisem " + name);
    }
}

/// One document in one transaction. False when it was left out.
void importDocument(Station& station, const DocumentType& type, const ReadDocument& document, sys::Progress& progress,
                    const QString& fileName) {
    db::Database& database = station.database;
    try {
        db::Transaction transaction(database);
        const std::unique_ptr<DocumentSteps> steps = type.make(station);
        const LockedCards locked = lockItemCards(database, steps->cards(document));
        steps->begin(document);
        for (const ReadElement& element : document.elements) {
            runStep(database, element.name, [&] { steps->end(Captured(element)); });
            progress.step();
        }
        runStep(database, "DOKLAD", [&] { steps->finish(); });
        transaction.commit();
    } catch (const db::Failure& failure) {
        sys::showMessage("Import souboru " + fileName + " přerušen: " + messageOf(failure) +
                         " Doklad, který se zapisoval, se nezapsal.");
        throw FileBroken();
    } catch (const std::exception& error) {
        sys::showMessage(messageOf(error));
    }
}

} // namespace

ImportEnd importExchangeFile(Station& station, const QString& path) {
    if (station.importRunning) return ImportEnd::Busy;
    station.importRunning = true;
    const auto running = qScopeGuard([&station] { station.importRunning = false; });

    std::vector<ReadDocument> documents;
    try {
        documents = readExchangeFile(files::read(path));
        for (const ReadDocument& document : documents)
            if (!documentType(document.type)) throw DamagedFile();
    } catch (const std::exception&) {
        sys::showMessage(DamagedFile().what());
        return ImportEnd::Damaged;
    }

    const QString fileName = QFileInfo(path).fileName();
    qint64 elements = 0;
    for (const ReadDocument& document : documents)
        elements += qint64(document.elements.size());
    sys::Progress progress(sys::Work::Import, "Import " + fileName, elements);
    try {
        for (const ReadDocument& document : documents) {
            const DocumentType& type = *documentType(document.type);
            if (type.checksVersion && document.version != u"1.00") {
                sys::showMessage("Neplatný formát dat nebo jiná verze exportu ;");
                progress.step(qint64(document.elements.size()));
                continue;
            }
            importDocument(station, type, document, progress, fileName);
        }
    } catch (const FileBroken&) {
        return ImportEnd::Broken;
    }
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

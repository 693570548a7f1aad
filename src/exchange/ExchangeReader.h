#pragma once

#include "exchange/ExchangeText.h"

#include <QSet>
#include <QXmlStreamAttributes>

#include <functional>
#include <memory>
#include <vector>

/// One element of an exchange file: its name and the attributes of its start tag, as the file gives them.
struct ReadElement {
    QString name;
    QXmlStreamAttributes attributes;
};

/// One "DOKLAD" as the first reading leaves it: its type, its version, how many elements it holds, and what the
/// import keeps of them to decide before it writes.
struct ReadDocument {
    QString type;
    QString version;
    qint64 elements = 0;
    QSet<QString> cards; ///< the item cards that its lines name
    ReadElement header;  ///< the last "HLAVICKA", where its type reads it before the first element
};

/// An exchange file, read twice through one open file. The first reading checks it whole and keeps only what the
/// import needs to decide; the second gives its documents one after another, and in each its elements in the order in
/// which they end, so that an element comes after everything it holds. A file whose bytes change in between is
/// damaged: the second reading first reads the whole file once more, before anything of it is written, and then
/// compares each piece with the first reading's before it takes anything from it.
class ExchangeFile {
public:
    /// Opens the file; one that cannot be opened is damaged.
    explicit ExchangeFile(const QString& path);
    ~ExchangeFile();

    /// Every document of the file, checked whole; `keep` takes what it needs of each element of a document as the
    /// element ends. A file that is not well-formed, declares a document type definition (and with it entities of
    /// its own), nests one document in another or holds none is damaged; only the roots of open rentals and of
    /// reservations may stand empty, as a firm without them writes them.
    std::vector<ReadDocument> check(const std::function<void(ReadDocument&, const ReadElement&)>& keep);

    /// After `check`: moves to the start of the next document, past what is left of this one. False after the last.
    bool nextDocument();
    /// The next element of the document, or nothing at its end.
    std::optional<ReadElement> nextElement();

private:
    class Walk;

    ExchangeBytes bytes_;
    std::optional<TextEncoding> encoding_; ///< as the first reading decided it
    std::unique_ptr<ExchangeText> text_;
    std::unique_ptr<Walk> walk_; ///< of the second reading
};

#pragma once

#include "exchange/ExchangeText.h"

#include <QXmlStreamReader>

#include <memory>

/// The elements of an exchange file's text, as QXmlStreamReader finds them when it is given the text whole, but
/// given it a piece at a time. Long runs of characters that the reader only checks one by one are shortened where
/// nothing reads them (in text between tags, comments, CDATA sections and instructions), so that neither a long
/// comment nor a long text is held. A file that the reader refuses, that declares a document type (and with it entities
/// of its own) or that uses an entity is damaged.
class ExchangeTokens {
public:
    explicit ExchangeTokens(ExchangeText& text);
    ~ExchangeTokens();

    /// StartElement, EndElement, or EndDocument after the last.
    QXmlStreamReader::TokenType next();
    const QXmlStreamReader& reader() const { return *reader_; }

private:
    class Shortening;

    /// Reads one more piece of the text.
    void pull();
    /// Gives the reader the text up to the last place where it may be cut. False when there is no more.
    bool feed();
    bool hasMore();

    ExchangeText& text_;
    std::unique_ptr<Shortening> shortening_;
    std::unique_ptr<QXmlStreamReader> reader_;
    QString pending_;    ///< shortened, not yet given to the reader
    qsizetype cut_ = 0;  ///< how much of it may go
    bool ended_ = false; ///< the text has been read to its end
    bool afterRoot_ = false;
};

#pragma once

#include "platform/text/Error.h"

#include <QByteArray>
#include <QXmlStreamAttributes>

#include <vector>

/// A file that is no exchange file of ours: broken, cut short, in an unknown encoding, or without a document.
struct DamagedFile : Error {
    DamagedFile() : Error("Soubor poškozen, nebo špatný formát.") {}
};

/// One element of an exchange file: its name and the attributes of its start tag, as the file gives them.
struct ReadElement {
    QString name;
    QXmlStreamAttributes attributes;
};

/// One "DOKLAD": its type, its version, and the elements inside it in the order in which they end, so that an
/// element comes after everything it holds.
struct ReadDocument {
    QString type;
    QString version;
    std::vector<ReadElement> elements;
};

/// The text of an exchange file. A byte-order mark, or an encoding that the declaration names other than UTF-8,
/// decides; our own files declare UTF-8 over Windows-1250 bytes, so otherwise a text is UTF-8 only when it is valid
/// UTF-8 and every character of it exists in Windows-1250. An encoding that cannot be read makes a damaged file.
QString decodeExchangeText(const QByteArray& bytes);

/// Every document of the file, checked whole before anything is taken from it. A file that is not well-formed,
/// declares a document type definition (and with it entities of its own), nests one document in another or holds
/// none is damaged; only the roots of open rentals and of reservations may stand empty, as a firm without them
/// writes them.
std::vector<ReadDocument> readExchangeFile(const QByteArray& bytes);

#pragma once

#include "exchange/Imports.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"

#include <QTemporaryDir>

/// A document of the type with the given elements, in Windows-1250 under a UTF-8 declaration, as our files are.
inline QByteArray exchangeFile(const QString& type, const QString& elements, const QString& version = "1.00") {
    return text::toWindows1250(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                               "\r\n<DOKLAD TYP=\"" +
                               type + "\"  VERZE=\"" + version + "\" >\r\n<POLOZKY>\r\n" + elements +
                               "\r\n</POLOZKY>\r\n</DOKLAD>");
}

/// Writes the file into the folder and imports it.
inline ImportEnd import(Station& station, const QTemporaryDir& folder, const QByteArray& bytes) {
    const QString path = folder.filePath("import.xml");
    files::replace(path, bytes);
    return importExchangeFile(station, path);
}

/// A firm that imports files from a folder of its own.
struct ImportTest : FirmOnBothEngines {
    ImportEnd import(const QByteArray& bytes) { return ::import(station, folder, bytes); }

    QTemporaryDir folder;
};

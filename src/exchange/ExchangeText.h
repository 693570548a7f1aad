#pragma once

#include "exchange/ExchangeBytes.h"

#include <QStringDecoder>

#include <optional>

/// How the bytes of an exchange file become text. A byte-order mark, or an encoding that the declaration names other
/// than UTF-8, decides; our own files declare UTF-8 over Windows-1250 bytes, so otherwise a text is UTF-8 only when
/// the whole file is valid UTF-8 and every character of it exists in Windows-1250.
struct TextEncoding {
    QByteArray converter;       ///< Qt's converter of that name, where a mark or the declaration decides
    std::optional<bool> isUtf8; ///< else the guess, once the file has decided it; no means our Windows-1250 table
};

/// The file's text, piece by piece, as the first reading found it. An encoding that cannot be read makes a damaged
/// file.
class ExchangeText {
public:
    /// From the file's start; the encoding as an earlier reading decided it, or found from the file.
    ExchangeText(ExchangeBytes& bytes, const std::optional<TextEncoding>& encoding = {});

    /// The next piece of text, or nothing at the end of the file.
    std::optional<QString> next();
    /// As far as the file has decided it: all of it once the text has been read to its end.
    const TextEncoding& encoding() const { return encoding_; }

private:
    /// Reads ahead from the next block, as far as it takes to know whether the file is UTF-8.
    void guess();

    ExchangeBytes& bytes_;
    TextEncoding encoding_;
    QStringDecoder decoder_;
    qint64 next_ = 0; ///< the index of the next block
};

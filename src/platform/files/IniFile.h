#pragma once

#include <QStringList>

#include <optional>

namespace files {

/// One section of an INI file. Sections and keys are found in any case, and the first of two equal ones counts.
/// Saving keeps every other line, comments included, as it was.
class IniFile {
public:
    /// Reads the file; a missing one is empty.
    IniFile(QString path, QString section);

    /// Without the blanks around it and without its quotes, if it has them.
    std::optional<QString> find(const QString& key) const;
    QString text(const QString& key, const QString& fallback) const { return find(key).value_or(fallback); }
    /// Throws when the value is not a whole number.
    int integer(const QString& key, int fallback) const;
    /// Any number but 0 is true; what is not a number gives the fallback.
    bool flag(const QString& key, bool fallback) const;

    void set(const QString& key, int value);
    void save() const;

private:
    /// The lines after the section's heading, up to the next heading.
    struct Span {
        qsizetype begin;
        qsizetype end;
    };

    std::optional<Span> sectionLines() const;
    std::optional<qsizetype> lineOf(const QString& key) const;
    /// The line, or its first `length` bytes, without its blanks.
    QString decoded(qsizetype line, qsizetype length = -1) const;

    QString path_;
    QString section_;
    QByteArrayList lines_; ///< undecoded, so that saving cannot alter them
    QByteArray lineEnd_;
};

} // namespace files

#include "exchange/ExchangeReader.h"

#include "exchange/ExchangeTokens.h"

namespace {

/// The roots under which a year's transfer writes one document a branch with pieces out or an open reservation: a
/// firm that has none of them writes the root alone.
bool mayHoldNone(const QString& root) {
    return root == u"ZAPUJCKY" || root == u"BLOKACE";
}

/// What the first reading keeps of a document's type and version: more than the longest of those that the import knows,
/// so that one cut to it is still none of them.
constexpr qsizetype keptCode = 8;

QString codeOf(const ReadElement& document, const char* name) {
    return document.attributes.value(name).left(keptCode).toString();
}

} // namespace

/// The elements of the file as the documents hold them.
class ExchangeFile::Walk {
public:
    enum class Event { DocumentStarts, ElementEnds, DocumentEnds, FileEnds };

    explicit Walk(ExchangeText& text) : tokens_(text) {}

    /// The next event; `element` is the "DOKLAD" that starts or the element that ends.
    Event next(ReadElement& element) {
        for (;;) {
            if (tokens_.next() == QXmlStreamReader::EndDocument) return Event::FileEnds;
            const QXmlStreamReader& reader = tokens_.reader();
            if (reader.isStartElement()) {
                open_.push_back({reader.qualifiedName().toString(), reader.attributes()});
                if (root_.isEmpty()) root_ = open_.back().name;
                if (open_.back().name != u"DOKLAD") continue;
                if (documentDepth_) throw DamagedFile();
                documentDepth_ = open_.size() - 1;
                element = open_.back();
                return Event::DocumentStarts;
            }
            element = std::move(open_.back());
            open_.pop_back();
            if (!documentDepth_) continue;
            if (open_.size() != *documentDepth_) return Event::ElementEnds;
            documentDepth_.reset();
            return Event::DocumentEnds;
        }
    }

    const QString& root() const { return root_; }

private:
    ExchangeTokens tokens_;
    std::vector<ReadElement> open_;
    std::optional<std::size_t> documentDepth_;
    QString root_;
};

ExchangeFile::ExchangeFile(const QString& path) : bytes_(path) {}

ExchangeFile::~ExchangeFile() = default;

std::vector<ReadDocument> ExchangeFile::check(const std::function<void(ReadDocument&, const ReadElement&)>& keep) {
    ExchangeText text(bytes_);
    Walk walk(text);
    std::vector<ReadDocument> documents;
    ReadElement element;
    for (Walk::Event event; (event = walk.next(element)) != Walk::Event::FileEnds;) {
        if (event == Walk::Event::DocumentStarts) {
            documents.push_back({codeOf(element, "TYP"), codeOf(element, "VERZE")});
        } else if (event == Walk::Event::ElementEnds) {
            ++documents.back().elements;
            keep(documents.back(), element);
        }
    }
    if (documents.empty() && !mayHoldNone(walk.root())) throw DamagedFile();
    encoding_ = text.encoding();
    return documents;
}

bool ExchangeFile::nextDocument() {
    if (!walk_) {
        // The whole file once more before anything of it is written; from here on each piece is compared as it is
        // read, so that what is written has been checked.
        for (qint64 index = 0; !bytes_.block(index).isEmpty(); ++index) {
        }
        text_ = std::make_unique<ExchangeText>(bytes_, encoding_);
        walk_ = std::make_unique<Walk>(*text_);
    }
    ReadElement element;
    for (;;) {
        switch (walk_->next(element)) {
        case Walk::Event::DocumentStarts: return true;
        case Walk::Event::FileEnds: return false;
        default: break;
        }
    }
}

std::optional<ReadElement> ExchangeFile::nextElement() {
    ReadElement element;
    switch (walk_->next(element)) {
    case Walk::Event::ElementEnds: return element;
    case Walk::Event::DocumentEnds: return std::nullopt;
    default: throw DamagedFile(); // the first reading found it otherwise
    }
}

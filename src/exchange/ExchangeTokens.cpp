#include "exchange/ExchangeTokens.h"

namespace {

/// How many characters of a run are kept.
constexpr qsizetype keptRun = 64;
/// Text that waits longer than this for the end of a tag is cut where the reader may resume it.
constexpr qsizetype longestPiece = 64 * 1024;

/// The longest tag, reference, declaration or instruction target that is read; one longer is damaged, and is refused
/// before the rest of the file gathers behind it. A tag of ours or of a peer's carries at most one row, every text in
/// it written as references of six characters, and all the text fields of all the tables together are under 5,000
/// characters wide; but the import takes a value longer than its field and cuts it, so a tag of some millions of
/// characters from elsewhere is still read.
constexpr qsizetype longestMarkup = 16 * 1024 * 1024;

/// A character that the reader checks alone, whatever stands beside it: one that XML allows and that starts or ends
/// nothing. In a comment, a CDATA section or an instruction "<", "&" and ">" are such too, as only the closer before
/// ">" ends them.
bool isPlain(QChar c, bool isMarkupLiteral) {
    const char16_t code = c.unicode();
    if (code == u'<' || code == u'&' || code == u'>') return isMarkupLiteral;
    return code == u'\t' || code == u'\n' || code == u'\r' || (code >= 0x20 && code <= 0x7E) ||
           (code >= 0xA0 && code <= 0xD7FF) || (code >= 0xE000 && code <= 0xFFFD);
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

/// A reader of text given as UTF-8, whatever encoding the declaration names: the text has been decoded already.
void makeReader(std::unique_ptr<QXmlStreamReader>& reader) {
    reader = std::make_unique<QXmlStreamReader>();
    reader->setNamespaceProcessing(false);
    reader->addData(QString());
}

} // namespace

/// Follows the text as the reader will see it, drops what may be dropped and marks where the text may be cut. Each
/// character is judged with the one after it, so the last of a piece waits for the next piece.
class ExchangeTokens::Shortening {
public:
    void add(QStringView piece, QString& out, qsizetype& cut) {
        for (qsizetype at = 0; at < piece.size(); ++at) {
            // Inside a tag nothing goes and only quotes and ">" move on, so what lies before the next of them is kept
            // as it stands, but for its last character, which waits for the one after it.
            if (held_ && isInTag() && !isTagMark(*held_)) {
                qsizetype end = at;
                while (end < piece.size() && !isTagMark(piece[end]))
                    ++end;
                if (end > at) {
                    out += *held_;
                    out += piece.sliced(at, end - 1 - at);
                    kept_ = out.back();
                    held_ = piece[end - 1];
                    countUnfinished(end - at);
                    at = end - 1;
                    continue;
                }
            }
            if (held_) take(*held_, piece[at], out, cut);
            held_ = piece[at];
        }
    }

    void finish(QString& out, qsizetype& cut) {
        if (held_) take(*held_, QChar(), out, cut);
        held_.reset();
    }

private:
    enum class State { Text, Open, Bang, BangDash, CdataOpen, Tag, Quoted, Comment, Cdata, Instruction };

    bool isInTag() const { return state_ == State::Tag || state_ == State::Quoted; }

    /// A "<" cannot stand in a tag, so it ends the tag's reading too: a quote left open does not take the file along.
    bool isTagMark(QChar c) const {
        return c == u'<' || (state_ == State::Quoted ? c == quote_ : c == u'"' || c == u'\'' || c == u'>');
    }

    void take(QChar c, QChar next, QString& out, qsizetype& cut) {
        const bool isKept = keeps(c, next);
        countUnfinished(1);
        if (!isKept) return;
        out += c;
        kept_ = c;
        if (cutsAfter_) {
            cut = out.size();
            cutsAfter_ = false;
            hasCut_ = true;
        } else if (out.size() - cut > longestPiece && maySplit()) {
            cut = out.size();
        }
    }

    /// Markup that has not ended yet, which cannot be cut.
    bool isUnfinished() const {
        switch (state_) {
        case State::Text: return isInReference_;
        case State::Instruction: return isDeclaration_ || !isPastTarget_;
        case State::Comment:
        case State::Cdata: return false;
        default: return true;
        }
    }

    void countUnfinished(qsizetype count) {
        unfinished_ = isUnfinished() ? unfinished_ + count : 0;
        if (unfinished_ > longestMarkup) throw DamagedFile();
    }

    /// Whether the character stays, as the state moves on past it.
    bool keeps(QChar c, QChar next) {
        const bool wasStart = isAtStart_;
        isAtStart_ = false;
        switch (state_) {
        case State::Text: return keepsInText(c, next, wasStart);
        case State::Open:
            if (c == u'!') {
                state_ = State::Bang;
            } else if (c == u'?') {
                enter(State::Instruction);
                isDeclaration_ = openedAtStart_;
                isPastTarget_ = false;
            } else {
                state_ = State::Tag;
            }
            return true;
        // No file of ours declares a document type, and nothing else of this form may stand where it stands.
        case State::Bang:
            if (c == u'[') {
                state_ = State::CdataOpen;
                matched_ = 1;
            } else if (c == u'-') {
                state_ = State::BangDash;
            } else {
                throw DamagedFile();
            }
            return true;
        case State::BangDash:
            if (c != u'-') throw DamagedFile();
            enter(State::Comment);
            return true;
        case State::CdataOpen:
            if (c != QLatin1Char("[CDATA["[matched_])) throw DamagedFile();
            if (++matched_ == 7) enter(State::Cdata);
            return true;
        case State::Tag:
            if (c == u'<') throw DamagedFile();
            if (c == u'"' || c == u'\'') {
                quote_ = c;
                state_ = State::Quoted;
            } else if (c == u'>') {
                enterText();
            }
            return true;
        case State::Quoted:
            if (c == u'<') throw DamagedFile();
            if (c == quote_) state_ = State::Tag;
            return true;
        case State::Comment: return keepsUntil(c, next, u'-', 2);
        case State::Cdata: return keepsUntil(c, next, u']', 2);
        case State::Instruction: {
            // The target and the declaration are read whole.
            if (isDeclaration_ || !isPastTarget_) {
                if (c == u'<' && !isPastTarget_ && !isDeclaration_) throw DamagedFile();
                isPastTarget_ = isPastTarget_ || isSpace(c);
                const bool ends = c == u'>' && closers_ >= 1;
                closers_ = c == u'?' ? 1 : 0;
                if (ends) enterText();
                return true;
            }
            return keepsUntil(c, next, u'?', 1);
        }
        }
        return true;
    }

    bool keepsInText(QChar c, QChar next, bool isAtStart) {
        // A longer run of brackets ends in "]]>" exactly when two of them do, so the rest of it goes.
        const bool repeatsBracket = c == u']' && brackets_ >= 2 && !isInReference_;
        brackets_ = c == u']' ? brackets_ + 1 : 0;
        if (repeatsBracket) return false;
        if (c == u'<') {
            state_ = State::Open;
            openedAtStart_ = isAtStart;
            isInReference_ = false;
            return true;
        }
        if (isInReference_ || c == u'&') {
            isInReference_ = c != u';';
            run_ = 0;
            return true;
        }
        // Outside the root only blanks may stand, so a text keeps whether it has anything else.
        const bool drops = mayDrop(c, next, u']') && (!isSpaceOnly_ || isSpace(c));
        isSpaceOnly_ = isSpaceOnly_ && isSpace(c);
        return !drops;
    }

    /// Within a comment, a CDATA section or an instruction, which `count` closers and ">" end.
    bool keepsUntil(QChar c, QChar next, QChar closer, int count) {
        if (c == u'>' && closers_ >= count) {
            enterText();
            return true;
        }
        closers_ = c == closer ? closers_ + 1 : 0;
        return !mayDrop(c, next, closer);
    }

    /// A plain character in the middle of a long run may go. So may a closer between plain characters other than ">",
    /// as a closer alone ends nothing; the character kept last before a gap is never a closer, so the gap joins no two
    /// of them.
    bool mayDrop(QChar c, QChar next, QChar closer) {
        const bool literal = state_ != State::Text;
        const bool isPlainHere =
            isPlain(c, literal) && (c != closer || (isPlain(next, literal) && next != closer && next != u'>'));
        if (!isPlainHere) {
            run_ = 0;
            return false;
        }
        if (run_ < keptRun || kept_ == closer) {
            ++run_;
            return false;
        }
        return true;
    }

    /// Where the reader may be given the text so far and resume after it: in text after markup, past a reference, and
    /// neither after a bracket, which may begin "]]>", nor after a carriage return, which joins the line feed after it.
    bool maySplit() const {
        return state_ == State::Text && hasCut_ && !isInReference_ && isPlain(kept_, false) && kept_ != u']' &&
               kept_ != u'\r';
    }

    void enter(State state) {
        state_ = state;
        closers_ = 0;
        run_ = 0;
    }

    /// After the end of a tag, a comment, a CDATA section or an instruction, the reader resumes where it stopped.
    void enterText() {
        enter(State::Text);
        isSpaceOnly_ = true;
        cutsAfter_ = true;
    }

    std::optional<QChar> held_;
    State state_ = State::Text;
    QChar kept_;  ///< the last character kept
    QChar quote_; ///< of the attribute value
    qsizetype run_ = 0;
    qsizetype unfinished_ = 0; ///< characters of markup not ended yet
    int closers_ = 0;
    int brackets_ = 0; ///< in a row, in text
    int matched_ = 0;  ///< of "[CDATA["
    bool isAtStart_ = true;
    bool openedAtStart_ = false;
    bool isDeclaration_ = false;
    bool isPastTarget_ = false;
    bool isInReference_ = false;
    bool isSpaceOnly_ = true;
    bool cutsAfter_ = false; ///< markup has just ended
    bool hasCut_ = false;    ///< markup has ended before
};

ExchangeTokens::ExchangeTokens(ExchangeText& text) : text_(text), shortening_(std::make_unique<Shortening>()) {
    makeReader(reader_);
}

ExchangeTokens::~ExchangeTokens() = default;

void ExchangeTokens::pull() {
    if (const std::optional<QString> piece = text_.next()) {
        shortening_->add(*piece, pending_, cut_);
    } else {
        shortening_->finish(pending_, cut_);
        ended_ = true;
    }
}

bool ExchangeTokens::feed() {
    while (cut_ == 0 && !ended_)
        pull();
    if (ended_) cut_ = pending_.size();
    if (cut_ == 0) return false;
    // Given as text, the reader would make UTF-8 of it all the same.
    reader_->addData(QStringView(pending_).first(cut_).toUtf8());
    pending_.remove(0, cut_);
    if (pending_.capacity() > 4 * longestPiece) pending_.squeeze();
    cut_ = 0;
    return true;
}

bool ExchangeTokens::hasMore() {
    while (pending_.isEmpty() && !ended_)
        pull();
    return !pending_.isEmpty();
}

QXmlStreamReader::TokenType ExchangeTokens::next() {
    for (;;) {
        switch (reader_->readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference: throw DamagedFile();
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::EndElement:
            // After the file's root, only the stand-in root of the reader that reads what follows it.
            if (!afterRoot_) return reader_->tokenType();
            break;
        case QXmlStreamReader::EndDocument:
            // Given a piece at a time, the reader takes the end of a piece after its root for the end of the text;
            // what follows goes to a new reader after a root of its own, where the same may follow as here.
            if (!hasMore()) return QXmlStreamReader::EndDocument;
            makeReader(reader_);
            reader_->addData(QStringLiteral("<r/>"));
            afterRoot_ = true;
            feed();
            break;
        case QXmlStreamReader::Invalid:
            if (reader_->error() == QXmlStreamReader::PrematureEndOfDocumentError && feed()) break;
            throw DamagedFile();
        default: break;
        }
    }
}

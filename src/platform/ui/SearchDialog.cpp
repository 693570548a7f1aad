/*
 * Asks for a way of searching and a text, then moves a table's cursor to the matching row. The
 * chosen way gives an index, whose first field decides what kind of text is typed and how it
 * becomes a value. That field also leads to the table to search, so the dialog is given none of
 * its own.
 */
#include "platform/ui/SearchDialog.h"

#include "platform/db/Table.h"
#include "platform/ui/Form.h"

#include <QPushButton>
#include <QRadioButton>

namespace ui {
namespace {

constexpr int textColumns = 30;

QStringList captionsOf(const std::vector<SearchBy>& ways) {
    QStringList captions;
    for (const SearchBy& way : ways)
        captions << way.caption;
    return captions;
}

/// On number 10234, typing 57 means 10257.
QString completed(const QString& typed, const QString& current) {
    // Without the lower bound left() would get a negative length and return the whole number:
    // 123456 typed on 10234 gives 5 - 6 = -1, so nothing is put before it.
    return current.left(std::max<qsizetype>(0, current.size() - typed.size())) + typed;
}

} // namespace

SearchDialog::SearchDialog(QWidget* owner, std::vector<SearchBy> ways, EnterInText enter)
    : Window(owner, "Hledej položku databáze"), ways_(std::move(ways)), options_(&form().options(captionsOf(ways_))),
      text_(&form().edit("Hledej tento text").columns(textColumns)) {
    // A way without an index must not be chosen, since keyField() dereferences it.
    for (std::size_t way = 0; way < ways_.size(); ++way)
        if (!ways_[way].index) options_->option(int(way)).setEnabled(false);
    const auto fitTextToKey = [this] { text_->setKind(kindOf(keyField())); };
    fitTextToKey();
    options_->onChange(fitTextToKey);

    const auto searchAndClose = [this] {
        // If the search throws, accept() is not reached and the dialog stays open.
        search();
        accept();
    };
    searchButton_ = &button("&Hledej", searchAndClose);
    searchButton_->setEnabled(false);
    cancelButton("Storno");
    connect(text_, &QLineEdit::textEdited, this, [this] { searchButton_->setEnabled(true); });

    if (enter == EnterInText::Searches) onEnter(*text_, searchAndClose);
    if (enter == EnterInText::SearchesAndStays) onEnter(*text_, [this] { search(); });
}

// Any key in the text enables the button, even one that changes nothing. False lets the key go on
// to its usual handling.
bool SearchDialog::keyPressed(const QKeyEvent&) {
    if (focusWidget() == text_) searchButton_->setEnabled(true);
    return false;
}

const SearchBy& SearchDialog::way() const {
    return ways_[options_->chosen()];
}

const db::Field& SearchDialog::keyField() const {
    return *way().index->fields().front().field;
}

db::Value SearchDialog::wanted() const {
    const QString typed = text_->text().trimmed();
    switch (kindOf(keyField())) {
    case Kind::Date: return text_->date();
    case Kind::Number:
    case Kind::Integer: return text_->number();
    default: return way().match == Match::CompletedNumber ? completed(typed, keyField().asText().trimmed()) : typed;
    }
}

void SearchDialog::search() {
    db::Table& table = keyField().table();
    if (way().match == Match::Exact)
        table.findKey(*way().index, {wanted()});
    else
        table.findNearestKey(*way().index, {wanted()});
}

} // namespace ui

#pragma once

#include "platform/db/Index.h"
#include "platform/ui/Window.h"

namespace ui {

class Edit;
class Options;

/// Which row a search goes to.
enum class Match {
    Nearest,         ///< the first at or after the text, or else the last
    Exact,           ///< without one the cursor stays
    CompletedNumber, ///< the nearest, once the text has been lengthened by the start of the current row's number
};

/// One way to search. The first field of the index says whether a text, a number or a date is typed.
struct SearchBy {
    QString caption;
    const db::Index* index;
    Match match;

    SearchBy(const QString& caption, const db::Index& index, Match match = Match::Nearest)
        : caption(caption), index(&index), match(match) {}
    /// A way that is shown but cannot be chosen. Do not make it the first.
    explicit SearchBy(const QString& caption) : caption(caption), index(nullptr), match(Match::Nearest) {}
};

/// What Enter does in the text.
enum class EnterInText { Searches, SearchesAndStays, MovesOn };

/// "Hledej položku databáze": moves the cursor of a list, and leaves it in the order that was searched.
///
///     SearchDialog(this, {{"Hledej dle čísla zápůjčky", contract.DO1, Match::CompletedNumber},
///                         {"Hledej název odběratele", contract.NAC}}).run();
class SearchDialog : public Window {
public:
    SearchDialog(QWidget* owner, std::vector<SearchBy> ways, EnterInText enter = EnterInText::Searches);

protected:
    bool keyPressed(const QKeyEvent& key) override;

private:
    const SearchBy& way() const;
    const db::Field& keyField() const;
    db::Value wanted() const;
    void search();

    std::vector<SearchBy> ways_;
    Options* options_;
    Edit* text_;
    QPushButton* searchButton_;
};

} // namespace ui

/*
 * Lays out controls in a two-column grid, with labels on the left and rows of controls on the
 * right. Every new grid row is taken through nextRow(), which also ends the current row, set of
 * columns and set of pages, so only calls that follow one another share these. Groups, columns and
 * pages are forms nested in this one and are filled in the same way. beside() sets a flag that the
 * next labelled or unlabelled control uses up.
 */
#include "platform/ui/Form.h"

#include "platform/db/Field.h"
#include "platform/ui/Window.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

namespace ui {
namespace {

// Qt reads a span of -1 as reaching to the last column of the grid.
constexpr int labelColumn = 0, controlColumn = 1, toLastColumn = -1;

Form& formIn(QWidget* frame) {
    auto* form = new Form(frame);
    (new QVBoxLayout(frame))->addWidget(form);
    return *form;
}

/// Rows end with a stretch, which keeps their controls to the left.
void append(QBoxLayout& row, QWidget* widget) {
    // The stretch is the last item, so with two controls the count is 3 and the new one goes in at
    // index 2.
    row.insertWidget(row.count() - 1, widget);
}

/// Ctrl+Tab and Ctrl+Shift+Tab go round the pages, but past the ends of sheets they lead on to the pages outside.
class Pages : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

private:
    void keyPressEvent(QKeyEvent* event) override {
        const bool backwards = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        // Tabs at the bottom mark sheets. An ignored key travels on to the parent widgets and so
        // reaches the pages outside. With three sheets, Ctrl+Tab is passed on at index 2 and
        // Ctrl+Shift+Tab at index 0.
        if (tabPosition() == South && currentIndex() == (backwards ? 0 : count() - 1))
            event->ignore();
        else
            QTabWidget::keyPressEvent(event);
    }
};

} // namespace

Form::Form(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins({});
    grid_->setHorizontalSpacing(fontMetrics().height() / 2);
    grid_->setVerticalSpacing(fontMetrics().height() / 4);
    // Spare width goes to the controls, so the label column stays as narrow as its widest label.
    grid_->setColumnStretch(controlColumn, 1);
    // Keeps the rows together at the top when the form is higher than they need. addWide() lifts
    // this for a control that stretches.
    grid_->setAlignment(Qt::AlignTop);
}

template <class Control>
Control& Form::labelled(const QString& label, Control* control) {
    add(label, control);
    return *control;
}

template <class Control>
Control& Form::unlabelled(Control* control) {
    // The flag is cleared as it is read, so it serves one control. A new row starts in the label
    // column and spans the form, since such a control carries its own caption.
    append(std::exchange(isBeside_, false) ? *row_ : startRow(labelColumn), control);
    return *control;
}

Edit& Form::edit(const QString& label, db::Field& field) {
    return labelled(label, new Edit(this, field));
}

Edit& Form::edit(db::Field& field) {
    return edit(field.title(), field);
}

Edit& Form::edit(const QString& label, Kind kind, int length) {
    return labelled(label, new Edit(this, kind, length));
}

Edit& Form::date(const QString& label, QDate date) {
    // The calendar comes first, so that setDate() already converts the date to the form with a
    // calendar.
    return edit(label, Kind::Date).calendar().setDate(date);
}

Display& Form::display(const QString& label, db::Field& field) {
    return labelled(label, new Display(this, field));
}

Display& Form::display(const QString& label, int characters) {
    return labelled(label, new Display(this, characters));
}

CheckBox& Form::checkBox(const QString& caption, db::Field& field) {
    return unlabelled(new CheckBox(this, caption, field));
}

CheckBox& Form::checkBox(const QString& caption, bool checked) {
    CheckBox& box = unlabelled(new CheckBox(this, caption));
    box.setChecked(checked);
    return box;
}

ComboBox& Form::comboBox(const QString& label, const QStringList& items, db::Field& field) {
    return labelled(label, new ComboBox(this, items, field));
}

ComboBox& Form::comboBox(const QString& label, const QStringList& items) {
    return labelled(label, new ComboBox(this, items));
}

Options& Form::options(const QStringList& captions, Qt::Orientation orientation) {
    return unlabelled(new Options(this, captions, orientation));
}

Edit& Form::editBeside(Options& options, int index, const QString& name, Kind kind) {
    // The options widget is the parent and places the edit, so the edit takes no row in this grid.
    auto* edit = new Edit(&options, kind);
    edit->setAccessibleName(name);
    options.beside(index, edit);
    return *edit;
}

QPushButton& Form::button(const QString& caption, Action command) {
    QPushButton& button = unlabelled(new QPushButton(caption, this));
    // In a QDialog, Enter in a field would otherwise press an auto-default button.
    button.setAutoDefault(false);
    connect(&button, &QPushButton::clicked, this, [this, command] {
        auto* owner = dynamic_cast<Window*>(window());
        // When a field can't be stored, the command does not run. Outside a Window there is
        // nothing to store, and it runs at once.
        if (!owner || owner->storeFields()) guarded(command);
    });
    return button;
}

QPushButton& Form::windowButton(const QString& caption, Action command) {
    QPushButton& opener = button(caption, std::move(command));
    passedByEnter(opener);
    return opener;
}

QLabel& Form::note(const QString& text) {
    QLabel& label = unlabelled(new QLabel(text, this));
    // Otherwise QLabel would guess the format and might read signs such as "<" in the text as
    // markup.
    label.setTextFormat(Qt::PlainText);
    return label;
}

void Form::add(const QString& label, QWidget* control) {
    const bool isBeside = std::exchange(isBeside_, false);
    QBoxLayout& row = isBeside ? *row_ : startRow(controlColumn);
    if (!label.isEmpty()) {
        control->setAccessibleName(label);
        auto* caption = new QLabel(label, this);
        // Besides leading the label's shortcut key to the control, the buddy is what captionOf()
        // searches by.
        caption->setBuddy(control);
        if (isBeside) {
            caption->setIndent(fontMetrics().height() / 2);
            append(row, caption);
        } else {
            // startRow() has already counted the row it took, so that row is now rows_ - 1.
            grid_->addWidget(caption, rows_ - 1, labelColumn);
        }
    }
    append(row, control);
}

QLabel* Form::captionOf(const QWidget& control) const {
    for (auto* caption : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (caption->buddy() == &control) return caption;
    return nullptr;
}

void Form::addWide(QWidget* control, int stretch) {
    const int row = nextRow();
    grid_->addWidget(control, row, labelColumn, 1, toLastColumn);
    grid_->setRowStretch(row, stretch);
    if (stretch == 0) return;
    // Each enclosing form must let go of its top alignment too, or it would keep this one at its
    // smallest height. Frames and tab widgets in between are passed over.
    for (QWidget* outer = this; outer && !outer->isWindow(); outer = outer->parentWidget())
        if (auto* form = dynamic_cast<Form*>(outer)) {
            form->grid_->setAlignment({});
            form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        }
}

Form& Form::beside() {
    // After a group, columns, pages or a wide control there is no row to continue, so the next
    // control starts a new one.
    isBeside_ = row_ != nullptr;
    return *this;
}

Form& Form::group(const QString& title) {
    auto* frame = new QGroupBox(title, this);
    addWide(frame);
    return formIn(frame);
}

Form& Form::column(const QString& title) {
    if (!columns_) {
        auto* columns = new QHBoxLayout;
        columns->setSpacing(fontMetrics().height() * 3 / 2);
        grid_->addLayout(columns, nextRow(), labelColumn, 1, toLastColumn);
        // Set only now, because nextRow() above clears columns_.
        columns_ = columns;
    }
    if (title.isEmpty()) {
        auto* form = new Form(this);
        columns_->addWidget(form);
        return *form;
    }
    auto* frame = new QGroupBox(title, this);
    columns_->addWidget(frame);
    return formIn(frame);
}

Form& Form::page(const QString& title) {
    if (!pages_) {
        auto* pages = new Pages(this);
        pages->setFocusPolicy(Qt::NoFocus);
        pages->setUsesScrollButtons(false);
        addWide(pages);
        // This too must follow addWide(), whose nextRow() clears pages_. Two calls of page() in a
        // row thus share the tabs, while an edit added between them makes the second start a new
        // tab widget.
        pages_ = pages;
    }
    auto* sheet = new QWidget;
    pages_->addTab(sheet, title);
    return formIn(sheet);
}

Form& Form::sheet(const QString& title) {
    Form& added = page(title);
    // The position belongs to the whole tab widget, so it also moves the tabs of pages added to it
    // before.
    pages_->setTabPosition(QTabWidget::South);
    return added;
}

QBoxLayout& Form::startRow(int column) {
    auto* row = new QHBoxLayout;
    row->setSpacing(grid_->horizontalSpacing());
    // append() counts on this stretch being the last item of the row.
    row->addStretch();
    grid_->addLayout(row, nextRow(), column, 1, column == labelColumn ? toLastColumn : 1);
    return *(row_ = row);
}

int Form::nextRow() {
    row_ = columns_ = nullptr;
    pages_ = nullptr;
    return rows_++;
}

} // namespace ui

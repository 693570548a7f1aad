#include "platform/ui/Controls.h"

#include "platform/db/Table.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Metrics.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>

namespace ui {
namespace {

constexpr int valueColumns = 12;

/// Enter in the dropped list chooses and does no more. Qt alone would close the list before the key is pressed, so
/// that the window got it too and moved on.
class ChoosingByEnter : public QObject {
public:
    explicit ChoosingByEnter(QComboBox& box) : QObject(&box), box_(box) { box.view()->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        if (event->type() == QEvent::KeyPress) {
            box_.setCurrentIndex(box_.view()->currentIndex().row());
            box_.hidePopup();
            Q_EMIT box_.textActivated(box_.currentText());
        }
        return true;
    }

    QComboBox& box_;
};

} // namespace

Display::Display(QWidget* parent, int characters) : QLabel(parent), columns_(characters) {
    setTextFormat(Qt::PlainText);
    setFrameShape(StyledPanel);
    setIndent(fontMetrics().horizontalAdvance(' '));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

Display::Display(QWidget* parent, db::Field& field) : Display(parent, field.size() > 0 ? field.size() : valueColumns) {
    if (field.type() == db::Type::Number || field.type() == db::Type::Integer) alignRight();
    setObjectName(field.name());
    new Binding(this, field, [this, &field] { setText(field.displayText()); });
}

Display& Display::alignRight() {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return *this;
}

Display& Display::bold() {
    QFont heavier = font();
    heavier.setBold(true);
    setFont(heavier);
    return *this;
}

Display& Display::plain() {
    setFrameShape(NoFrame);
    return *this;
}

Display& Display::columns(int characters) {
    columns_ = characters;
    updateGeometry();
    return *this;
}

QSize Display::sizeHint() const {
    const int line = fontMetrics().height();
    return {fieldWidth(*this, columns_), frameShape() == NoFrame ? line : line * 3 / 2};
}

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent) {}

CheckBox::CheckBox(QWidget* parent, const QString& caption, db::Field& field) : CheckBox(parent, caption) {
    setObjectName(field.name());
    const Action show = [this, &field] { setChecked(field.value().toBool()); };
    auto* binding = new Binding(this, field, show);
    connect(this, &QCheckBox::clicked, this, [binding, show](bool checked) {
        if (!guarded([&] { binding->edited().setValue(checked); })) guarded(show);
    });
}

CheckBox& CheckBox::onChange(Action action) {
    connect(this, &QCheckBox::clicked, this, guard(std::move(action)));
    return *this;
}

ComboBox::ComboBox(QWidget* parent, const QStringList& items) : QComboBox(parent) {
    addItems(items);
    setSizeAdjustPolicy(AdjustToContents);
    setFocusPolicy(Qt::StrongFocus);
}

ComboBox::ComboBox(QWidget* parent, const QStringList& items, db::Field& field) : ComboBox(parent, items) {
    setObjectName(field.name());
    new ChoosingByEnter(*this);
    const Action show = [this, &field] { setCurrentIndex(findText(field.asText())); };
    auto* binding = new Binding(this, field, show);
    connect(this, &QComboBox::textActivated, this, [binding, show](const QString& item) {
        if (!guarded([&] { binding->edited().setText(item); })) guarded(show);
    });
}

ComboBox& ComboBox::onChange(Action action) {
    connect(this, &QComboBox::textActivated, this, guard(std::move(action)));
    return *this;
}

ComboBox& ComboBox::onSpace(Action action) {
    onSpace_ = std::move(action);
    return *this;
}

ComboBox& ComboBox::onTabExit(std::function<void(bool)> action) {
    onTabExit_ = std::move(action);
    return *this;
}

ComboBox& ComboBox::check(std::function<bool(QString&)> check) {
    check_ = std::move(check);
    return *this;
}

bool ComboBox::leave(Leaving leaving) {
    if (!check_ || leaving != Leaving::Onwards) return true;
    QString text = currentText();
    return check_(text);
}

void ComboBox::tabbedOut(bool backwards) {
    if (onTabExit_) onTabExit_(backwards);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    if (onSpace_ && event->key() == Qt::Key_Space)
        guarded(onSpace_);
    else
        QComboBox::keyPressEvent(event);
}

Options::Options(QWidget* parent, const QStringList& captions, Qt::Orientation orientation)
    : QWidget(parent), layout_(new QGridLayout(this)), orientation_(orientation) {
    layout_->setContentsMargins({});
    for (const QString& caption : captions) {
        const int index = int(options_.size());
        auto* option = options_.emplace_back(new QRadioButton(caption, this));
        if (orientation == Qt::Vertical)
            layout_->addWidget(option, index, 0);
        else
            layout_->addWidget(option, 0, 2 * index);
    }
    choose(0);
}

Options& Options::beside(int index, QWidget* control) {
    control->setParent(this);
    if (orientation_ == Qt::Vertical)
        layout_->addWidget(control, index, 1, Qt::AlignLeft);
    else
        layout_->addWidget(control, 0, 2 * index + 1, Qt::AlignLeft);
    return *this;
}

int Options::chosen() const {
    return int(std::ranges::find_if(options_, &QRadioButton::isChecked) - options_.begin());
}

Options& Options::choose(int index) {
    option(index).setChecked(true);
    return *this;
}

Options& Options::onChange(Action action) {
    for (QRadioButton* option : options_)
        connect(option, &QRadioButton::toggled, this, [action](bool isChosen) {
            if (isChosen) guarded(action);
        });
    return *this;
}

} // namespace ui

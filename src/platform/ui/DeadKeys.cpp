#include "platform/ui/DeadKeys.h"

#include <algorithm>

namespace ui {

struct DeadKeys::Accent {
    Qt::Key key;
    char16_t combining;
    char16_t alone; ///< typed by a blank after the dead key, or by the dead key twice
};

namespace {

constexpr DeadKeys::Accent accents[] = {
    {Qt::Key_Dead_Acute, u'\u0301', u'´'},      {Qt::Key_Dead_Caron, u'\u030C', u'ˇ'},
    {Qt::Key_Dead_Abovering, u'\u030A', u'°'},  {Qt::Key_Dead_Diaeresis, u'\u0308', u'¨'},
    {Qt::Key_Dead_Circumflex, u'\u0302', u'^'}, {Qt::Key_Dead_Grave, u'\u0300', u'`'},
    {Qt::Key_Dead_Tilde, u'\u0303', u'~'},      {Qt::Key_Dead_Doubleacute, u'\u030B', u'˝'},
    {Qt::Key_Dead_Breve, u'\u0306', u'˘'},      {Qt::Key_Dead_Abovedot, u'\u0307', u'˙'},
    {Qt::Key_Dead_Cedilla, u'\u0327', u'¸'},    {Qt::Key_Dead_Ogonek, u'\u0328', u'˛'},
};

const DeadKeys::Accent* accentOf(const QKeyEvent& key) {
    const auto* found = std::ranges::find(accents, key.key(), &DeadKeys::Accent::key);
    return found == std::end(accents) ? nullptr : found;
}

bool isModifier(const QKeyEvent& key) {
    return key.key() == Qt::Key_AltGr || (key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock);
}

/// A letter that cannot carry the accent is typed without it.
QChar accented(QChar letter, const DeadKeys::Accent& accent) {
    if (letter == ' ') return accent.alone;
    // Czech has no "ǔ", so its keyboards make "ů" that way.
    if (accent.key == Qt::Key_Dead_Caron && letter.toLower() == 'u') return letter.isUpper() ? u'Ů' : u'ů';
    return (QString(letter) + accent.combining).normalized(QString::NormalizationForm_C).front();
}

std::unique_ptr<QKeyEvent> typing(QChar letter) {
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, letter.toUpper().unicode(), Qt::NoModifier, letter);
}

} // namespace

void DeadKeys::takeOver() {
    qputenv("QT_IM_MODULE", "none");
}

bool DeadKeys::concerns(const QKeyEvent& key) const {
    return waiting_ || accentOf(key);
}

std::unique_ptr<QKeyEvent> DeadKeys::compose(const QKeyEvent& key) {
    std::unique_ptr<QKeyEvent> unchanged(key.clone());
    if (key.type() != QEvent::KeyPress || isModifier(key)) return unchanged;

    const Accent* accent = std::exchange(waiting_, accentOf(key));
    if (waiting_) return accent == waiting_ ? typing(std::exchange(waiting_, nullptr)->alone) : nullptr;
    if (!accent) return unchanged;
    if (key.key() == Qt::Key_Backspace) return nullptr;
    const bool isLetter =
        key.text().size() == 1 && key.text().front().isPrint() && !(key.modifiers() & Qt::AltModifier);
    return isLetter ? typing(accented(key.text().front(), *accent)) : std::move(unchanged);
}

} // namespace ui

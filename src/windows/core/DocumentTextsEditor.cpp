/*
 * Lets the user pick a document text by type, edit it in a memo and store it with its font size.
 * The number at the front of the selected type is the key with which load() reads and save()
 * writes, so both act on whichever type is selected at that moment.
 */
#include "windows/core/DocumentTextsEditor.h"

#include "core/DataModules.h"
#include "core/DocumentTexts.h"
#include "platform/text/Numbers.h"

#include <QBoxLayout>

namespace {

QStringList types() {
    return {"001",
            "002",
            "003 Zápůjčka - hláška",
            "004 Vratka - hláška",
            "005 Faktura pronájem - úvodbní text",
            "006",
            "007",
            "008",
            "009",
            "010",
            "011"};
}

} // namespace

TEditaceHlasekForm::TEditaceHlasekForm(QWidget* owner)
    : Window(owner, "Editace hlášek na doklady"), type_(form().comboBox("Typ hlášky na doklad", types())),
      fontSize_(form().beside().comboBox("Velikost fontu", {"7", "8", "9", "10", "11", "12"})) {
    type_.onChange([this] { load(); });
    fontSize_.setEditable(true);
    fontSize_.setCompleter(nullptr);
    form().note("Při změně velikosti nebo obsahu hlášky ověřte  zda nedošlo k přetečení  řádky  na dokladu.");
    memo_.setAccessibleName("Text hlášky");
    memo_.limitLines(Data->ffHlasky.MSG_TXT.size()).setLineWrapMode(ui::Memo::NoWrap);
    body().addWidget(&memo_, 1);
    button("Uložit", [this] { save(); });
    load();
}

QString TEditaceHlasekForm::number() const {
    // The number is what stands before the first space: "003 Zápůjčka - hláška" gives "003", and
    // "006", which has no space, gives itself.
    return type_.currentText().section(' ', 0, 0);
}

void TEditaceHlasekForm::load() {
    const DocumentText text = documentText(Data->database, number());
    memo_.setLines(text.lines);
    // A type with no stored lines empties the memo but leaves the font size as it was shown
    // before.
    if (text.lines.isEmpty()) return;
    // A size outside the list, say 14, is not found and deselects the list entry; the edit text
    // set next still shows it.
    fontSize_.setCurrentIndex(fontSize_.findText(QString::number(text.fontSize)));
    fontSize_.setEditText(QString::number(text.fontSize));
}

void TEditaceHlasekForm::save() {
    saveDocumentText(Data->database, number(), {memo_.lines(), int(text::toInteger(fontSize_.currentText()))});
    load();
}

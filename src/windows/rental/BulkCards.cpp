/*
 * Maintains the bulk cards with their components, and shows how a card stands in stock. The
 * register and the edit window share the cursor `Data->ffHroKar`, so a correction works on the
 * card where the list stands, while the components have a cursor of their own, limited to the
 * number of the card. A new card is only text in two fields until its first component is confirmed
 * and ZapisHroKarPol() receives the number and the name with it.
 */
#include "windows/rental/BulkCards.h"

#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/ui/Editor.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "rental/Bookings.h"
#include "windows/catalogue/items/ItemLookups.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

/// One component of the card, in edit. "Zapiš" stores it by `store`.
class THromKarSkutEdit : public ui::Editor {
public:
    static constexpr ui::Offset offset{30, 30};

    THromKarSkutEdit(QWidget* owner, HroKarPol& component, ui::Action store);

private:
    bool confirm() override {
        store_();
        return true;
    }

    ui::Action store_;
};

THromKarSkutEdit::THromKarSkutEdit(QWidget* owner, HroKarPol& component, ui::Action store)
    : Editor(owner, "Hromadná karta - Skutečná karta"), store_(std::move(store)) {
    // Reads the shared item cursor, so it has to run while `Data->ffSortiment` stands on the item
    // just taken.
    const auto copyItem = [&component] {
        component.HKP_KAV = Data->ffSortiment.SOR_KAV;
        component.HKP_NAC = Data->ffSortiment.SOR_NAC;
    };
    ui::Edit& card = itemField(form().edit("Číslo skutečné karty ", component.HKP_KAV), copyItem);
    form().display("Název", component.HKP_NAC);
    ui::Edit& count = form().edit("Počet kusů skutečné karty", component.HKP_KUS);
    // A stored component keeps its item and only its count can change. With the card field
    // disabled, the focus has to start on the count.
    if (component.state() != db::State::Inserting) {
        card.setEnabled(false);
        focus(count);
    }
    placeAt(offset);
}

/// The number and name of a bulk card and its components. A new card is stored with its first component.
class THromKartaEdit : public ui::Window {
public:
    static constexpr ui::Offset offset{30, 50};

    /// On the card that `Data->ffHroKar` stands on, or on a new one.
    THromKartaEdit(QWidget* owner, bool isNew);

private:
    /// Delete removes a component only while the grid has the focus.
    bool keyPressed(const QKeyEvent& key) override;
    // Both halves are needed. A new card whose first component was cancelled has a locked number
    // but no record, and a number still open for typing may match a card other than the one being
    // entered.
    bool isStored() const { return !number_.isEnabled() && isBulkCardTaken(Data->database, number()); }
    QString number() const { return number_.text().trimmed(); }
    QString name() const { return name_.text().trimmed(); }
    bool checkNumber(const QString& typed);
    bool checkName(const QString& typed);
    void addComponent();
    void correctComponent();
    void runComponentEditor();
    void showDayPrice();
    void deleteComponent();

    HroKarPol components_{Data->database};
    bool isNew_;
    ui::Edit& number_;
    ui::Edit& name_;
    ui::Grid* grid_;
};

THromKartaEdit::THromKartaEdit(QWidget* owner, bool isNew)
    : Window(owner, "Hromadná karta editace"), isNew_(isNew),
      number_(form().edit("Karta ( hrom. )", ui::Kind::Text, Data->ffHroKar.HKA_HKA.size())),
      name_(form().edit("Název položky", ui::Kind::Text, Data->ffHroKar.HKA_NAC.size())) {
    number_.check([this](QString& typed) { return checkNumber(typed); });
    name_.check([this](QString& typed) { return checkName(typed); });
    if (!isNew) {
        number_.set(Data->ffHroKar.HKA_HKA);
        name_.set(Data->ffHroKar.HKA_NAC);
        number_.setEnabled(false);
    }
    // For a new card the number is still empty here; addComponent() sets the range again once the
    // number is final.
    components_.setRange(components_.HKA, number());

    grid_ =
        new ui::Grid({components_.HKP_KAV, ui::wide(components_.HKP_NAC), components_.HKP_KUS, components_.HKP_HKA});
    form().addWide(grid_, 1);
    if (!isNew) focus(*grid_);

    command("F2 Nový", Qt::Key_F2, [this] { addComponent(); });
    command("F4 Oprava", Qt::Key_F4, [this] { correctComponent(); });
    command("F10 Info", Qt::Key_F10, [this] { showDayPrice(); });
    cancelButton("ESC Storno");
    placeAt(offset);
}

bool THromKartaEdit::checkNumber(const QString& typed) {
    if (typed.trimmed().isEmpty()) return false;
    if (!isBulkCardTaken(Data->database, typed.trimmed())) return true;
    sys::showMessage("Hromasná karta s tímto číslem již existuje");
    return false;
}

bool THromKartaEdit::checkName(const QString& typed) {
    if (typed.trimmed().isEmpty()) return false;
    // A new card has no record to change yet, so its name waits for the first component. The name
    // of an existing card is posted as soon as the field is checked, and closing the window with
    // ESC does not take it back.
    if (isNew_) return true;
    HroKar& card = Data->ffHroKar;
    card.edit();
    card.HKA_NAC = typed.trimmed();
    card.post();
    return true;
}

void THromKartaEdit::addComponent() {
    if (number().isEmpty() || name().isEmpty()) return;
    // The components are stored under this number, so it must not change once the first one is
    // being entered. The fields stay locked even when the component is cancelled.
    number_.setEnabled(false);
    name_.setEnabled(false);
    components_.setRange(components_.HKA, number());
    components_.append();
    runComponentEditor();
    focus(*grid_);
}

void THromKartaEdit::correctComponent() {
    if (!isStored() || !components_.hasRow()) return;
    name_.setEnabled(false);
    runComponentEditor();
    focus(*grid_);
}

void THromKartaEdit::runComponentEditor() {
    // The number and the name are read when the component is stored, not when the editor is built.
    THromKarSkutEdit editor(this, components_, [this] { ZapisHroKarPol(components_, number(), name()); });
    editor.runOn(components_);
}

void THromKartaEdit::showDayPrice() {
    if (!isStored()) return;
    if (const std::optional<QString> price = bulkCardDayPrice(Data->database, number())) sys::showMessage(*price);
}

bool THromKartaEdit::keyPressed(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Delete || key.modifiers() != Qt::NoModifier || !grid_->hasFocus()) return false;
    ui::guarded([this] { deleteComponent(); });
    return true;
}

void THromKartaEdit::deleteComponent() {
    // The row is compared with the number in the field, because on a new card the range does not
    // follow the typed number until addComponent() has run.
    if (!components_.hasRow() || components_.HKP_HKA != number()) return;
    if (sys::ask("Skutečně vymazat položku z hromadné karty ?")) components_.remove();
}

} // namespace

TPrehledHroKar::TPrehledHroKar(QWidget* owner) : ListWindow(owner, "Prřehled hromadných karet") {
    HroKar& card = Data->ffHroKar;
    // The cursor is shared, and THroSorHle may have left it ordered by name, so the order by
    // number is set on each opening.
    card.use(card.HKA);
    columns({card.HKA_HKA, ui::wide(card.HKA_NAC)});
    navigator();
    ui::Command& search = command("F5 Hledej", Qt::Key_F5, [this, &card] { THroSorHle(this, card).run(); });
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { editCard(false); });
    command("F2 Nový", Qt::Key_F2, [this] { editCard(true); });
    // Shows the result of GetMinHro(), the same figure that the reservation's set dialog gives as
    // free in stock.
    rowCommand(Qt::Key_F7, [&card] {
        sys::showMessage("Min. zasoba je " + QString::number(GetMinHro(card.database(), card.HKA_HKA)));
    });
    menu("Hledej", search);
    statusBar();
}

void TPrehledHroKar::editCard(bool isNew) {
    THromKartaEdit(this, isNew).run();
}

THroSorHle::THroSorHle(QWidget* owner, HroKar& cards)
    : SearchDialog(owner,
                   {{"Hledej název položky sortimentu", cards.NAC}, {"Hledej dle čísla karty sortimentu", cards.HKA}}) {
}

// The figures are collected once, as the window is built, and do not follow later bookings while
// it is open.
TInfoHroKar::TInfoHroKar(QWidget* owner, const QString& bulkCard) : ListWindow(owner, "Inforamce o stavu  zásoby ") {
    fillBulkCardStock(Data->database, bulkCard, stock_);
    columns({stock_.Karta, ui::wide(stock_.Nazev), stock_.KartaKusy, stock_.ZasobaKusy});
    stock_.first();
    placeAt(offset);
}

#pragma once

#include "core/tables/Stock.h"
#include "platform/ui/ListWindow.h"

struct Printout;

/// Every card that a branch has or once had out. The clerk marks what is coming back and turns the marks into a return.
class TPrehledStavuZap : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{40, 30};

    TPrehledStavuZap(QWidget* list, const QString& customer, const QString& branch);

private:
    void preview(const Printout& printout);
    void transferMarks();
    void rebuildCard();

    QString customer_;
    QString branch_;
    SkladPujc state_;
};

#pragma once

#include "platform/ui/ListWindow.h"

/// The branches of one customer, from the first. `Data->ffOdbPob` holds only these for as long as the window lives.
/// As a picker it stands where its code field says.
class TPrehledOdbPob : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{50, 50};

    TPrehledOdbPob(QWidget* owner, const QString& customer);
    /// Titled "Přehled distr. míst " and this name.
    TPrehledOdbPob(QWidget* owner, const QString& customer, const QString& customerName);
    ~TPrehledOdbPob() override;

private:
    void addBranch();
    void correctBranch();

    QString customer_;
};

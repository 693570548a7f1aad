#pragma once

#include "windows/documents/DocumentList.h"
#include "windows/rental/BookingKind.h"

/// All reservations, or all damage protocols. A document whose price list does not exist neither opens nor prints.
class BookingList : public DocumentList {
protected:
    BookingList(QWidget* owner, const BookingKind& kind);

private:
    void newDocument() override;
    void editDocument() override;
    void printDocument() override;
    static constexpr ui::Offset newDocumentOffset{35, 35}, storedDocumentOffset{35, 0};

    void runWindow(ui::Offset offset);

    BookingKind kind_;
};

struct TPujcBlokPrehled : BookingList {
    explicit TPujcBlokPrehled(QWidget* owner) : BookingList(owner, reservationKind()) {}
};

struct TPujcVadyPrehled : BookingList {
    explicit TPujcVadyPrehled(QWidget* owner) : BookingList(owner, damageKind()) {}
};

#pragma once

// Credit notes: their description, on `Data->ffDobropisy`, with their lines in `Data->DokladObsah`.

#include "windows/documents/CustomerDocumentKind.h"
#include "windows/documents/CustomerDocumentList.h"

CustomerDocumentKind creditNoteKind();

/// All credit notes: Ctrl+F12 totals the current one again from its journal rows.
struct TDobropisyPrehled : CustomerDocumentList {
    explicit TDobropisyPrehled(QWidget* owner) : CustomerDocumentList(owner, creditNoteKind()) {}
};

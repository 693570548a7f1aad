#pragma once

// Contracts and returns: their descriptions, each on its header cursor of DataPujc, with its lines in
// `Data->DokladObsah`.

#include "windows/documents/CustomerDocumentKind.h"

CustomerDocumentKind contractKind();
CustomerDocumentKind returnKind();

#pragma once

#include "platform/ui/Offset.h"

class QWidget;

/// "Export do účetnictví": asks for the period and the batch number, then writes the batch.
void exportToAccounting(QWidget* owner, ui::Offset offset);

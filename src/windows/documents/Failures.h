#pragma once

#include "catalogue/Postings.h"
#include "platform/ui/Guard.h"

#include <QString>

inline constexpr auto reportFailed = "Ošetření vyjímky";

/// Runs the command. An error goes on to the caller with the headline above its own message.
void failingAs(const QString& headline, const ui::Action& command);

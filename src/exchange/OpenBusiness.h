#pragma once

#include <QByteArray>
#include <QString>

struct Station;

/// One document for each customer branch with pieces out on rent.
QByteArray rentalsDocument(Station& station, const QString& caption);
/// One document for each reservation that still holds pieces. Damage lines that share its number are no part of it.
QByteArray reservationsDocument(Station& station, const QString& caption);

/// "Export zápůjček ( převod roku )"
void ExportVsechZapujcek(Station& station);
/// "Export blokací ( převod roku )"
void ExportVsechBlokaci(Station& station);

#pragma once

// What the floors of the reports share: a station on the firm, the print dialog answered with the preview, and the
// plain way to read rows, write them to a file and lay them out.

#include "Bench.h"
#include "core/Station.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"

#include <vector>

/// Answers the print dialog with the preview, and keeps the pages that the preview would show.
struct PreviewedPages : print::DestinationChooser, print::Previewer {
    std::optional<print::Destination> choose(int) override { return print::Destination(); }
    bool show(const print::Document& document, const print::Destination&) override {
        pages = document.pages.size();
        return true;
    }

    size_t pages = 0;
};

struct FirmStation : Station {
    FirmStation(const bench::Site& site, const db::Settings& settings) {
        database.open(settings);
        configuration.personalFolder = site.folder;
    }
};

/// The rows as a text file would hold them, each cell quoted and followed by a comma.
QString plainText(const std::vector<QVariantList>& rows);

/// What a floor does with its rows: a text file of them, where the report writes one, and pages of a line each, in
/// columns as wide as the report's.
class PlainReport {
public:
    PlainReport(const bench::Site& site, const QString& fileName, std::vector<double> widths);

    /// The number of pages.
    size_t present(const std::vector<QVariantList>& rows, int skippedColumns = 0) const;

private:
    QString path_;
    std::vector<double> widths_;
};

/*
 * Turns a finished document into the bytes of a file, choosing the renderer by the extension. One
 * table of formats serves both the list of file types and save(), so an entry added there reaches
 * both.
 */
#include "platform/print/Formats.h"

#include "platform/files/Files.h"
#include "platform/print/Painting.h"
#include "platform/text/Error.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

namespace print {
namespace {

struct Format {
    files::FileType type;
    QByteArray (*render)(const Document&);
};

const std::vector<Format>& formats() {
    static const std::vector<Format> all{
        {{"Adobe Acrobat (PDF)", {"pdf"}}, toPdf},
        {{"Stánky WWW (HTML)", {"html", "htm"}}, toHtml},
        {{"Snímek sestavy", {"sestava"}}, toSnapshot},
    };
    return all;
}

} // namespace

QByteArray toPdf(const Document& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator("Brelinda");
    // The page size is given upright and the orientation turns it. A landscape paper passed as it
    // lies would be turned a second time.
    const QSizeF upright = document.isLandscape() ? document.paper.transposed() : document.paper;
    writer.setPageLayout({QPageSize(upright / centimetresPerInch, QPageSize::Inch),
                          document.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()});
    paintDocument(writer, document, 1, "Generuji stranu ");
    return buffer.data();
}

QList<files::FileType> fileTypes() {
    QList<files::FileType> types;
    for (const Format& format : formats())
        types << format.type;
    return types;
}

void save(const Document& document, const QString& path) {
    // Only the part after the last dot counts, in any case: "a.b.PDF" is a PDF. The document is
    // rendered in full before replace() is called, so a renderer that throws leaves the earlier
    // file untouched.
    for (const Format& format : formats())
        if (format.type.extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
            return files::replace(path, format.render(document));
    throw Error("Neznámý typ souboru " + path);
}

QString encodedPicture(const Picture& picture) {
    constexpr int quality = 90;
    // Left unopened, as the image writer opens the device itself.
    QBuffer buffer;
    picture.image.save(&buffer, "JPEG", quality);
    return buffer.data().toBase64();
}

} // namespace print

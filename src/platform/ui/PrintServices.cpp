/*
 * Puts the system's printers, the preview window and Qt's file dialog behind the interfaces of the
 * print and files modules. A printer is known by its position in the list of names, which is read
 * anew on each call, so a position holds only while that list stays the same.
 * SystemPrinters::print picks the device and leaves the page setup and painting to printOn, which
 * also takes a QPrinter made elsewhere. The preview and the dialogs open over the desk's front
 * window and block until the user is done.
 */
#include "platform/ui/PrintServices.h"

#include "platform/print/Painting.h"
#include "platform/system/Messages.h"
#include "platform/ui/Desk.h"
#include "platform/ui/PreviewWindow.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {
namespace {

QPrinterInfo printerAt(int position) {
    const QStringList names = QPrinterInfo::availablePrinterNames();
    const QString standard = QPrinterInfo::defaultPrinterName();
    // A position outside the list, such as -1, gives the default printer, or the first one where
    // no default is set.
    return QPrinterInfo::printerInfo(names.value(position, standard.isEmpty() ? names.value(0) : standard));
}

/// A type's name may show its patterns already.
QString filterOf(const files::FileType& type) {
    QStringList patterns;
    for (const QString& extension : type.extensions)
        patterns << "*." + extension;
    const QString listed = "(" + patterns.join(' ') + ")";
    // "Text" with txt and csv becomes "Text (*.txt *.csv)", while "Text (*.TXT)" with txt stays as
    // it is.
    return type.name.endsWith(listed, Qt::CaseInsensitive) ? type.name : type.name + " " + listed;
}

/// The dialog's list of files. Qt gives sizes and dates in the system's language, which is seldom Czech, and names a
/// folder's type in English.
struct FileList : QIdentityProxyModel {
    enum Column { Name, Size, Type, Modified };

    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Other roles pass through untouched, and so does everything when the source is not a file
        // system model.
        if (role != Qt::DisplayRole || !files || index.column() == Name) return QIdentityProxyModel::data(index, role);
        const QFileInfo file = files->fileInfo(mapToSource(index));
        // A default QLocale follows QLocale::setDefault, so the Czech forms depend on the program
        // having set it.
        const QLocale czech;
        switch (index.column()) {
        case Size: return file.isDir() ? QString() : czech.formattedDataSize(file.size());
        case Type: return file.isDir() ? QString("Složka") : QIdentityProxyModel::data(index, role);
        case Modified: return czech.toString(file.lastModified(), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
        }
    }
};

/// Qt's own dialog, which speaks Czech on every system.
struct FileDialog : QFileDialog {
    FileDialog(const files::FileDialogs::Request& request, AcceptMode mode)
        : QFileDialog(Desk::instance().front(), request.title, request.start) {
        // Must come before the proxy model, which has no effect on a native dialog.
        setOption(DontUseNativeDialog);
        setProxyModel(new FileList(this));
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        QStringList filters;
        for (const files::FileType& type : request.types)
            filters << filterOf(type);
        setNameFilters(filters);
    }

    std::optional<QString> choose() {
        return exec() == Accepted ? std::optional(selectedFiles().value(0)) : std::nullopt;
    }
};

// `chosen` is an index into `types`, or negative when no filter matched, and then the path stays
// as typed. The extension of any listed type is accepted, not just the chosen one's. With pdf
// chosen, "Ceník 31.12" has the unknown suffix "12" and becomes "Ceník 31.12.pdf". A type that can
// be chosen needs at least one extension, since front() is taken unchecked.
QString withExtension(const QString& path, const QList<files::FileType>& types, qsizetype chosen) {
    for (const files::FileType& type : types)
        if (type.extensions.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) return path;
    return chosen < 0 ? path : path + "." + types[chosen].extensions.front();
}

} // namespace

QStringList SystemPrinters::names() const {
    return QPrinterInfo::availablePrinterNames();
}

QSizeF SystemPrinters::paper(int printer) const {
    const QPageSize size = printerAt(printer).defaultPageSize();
    // Millimetres become centimetres: A4, 210 × 297, gives 21 × 29.7.
    return size.isValid() ? size.size(QPageSize::Millimeter) / 10 : print::paperA4;
}

void SystemPrinters::print(const print::Document& document, int printer, int copies) {
    QPrinter device(printerAt(printer), QPrinter::HighResolution);
    printOn(device, document, copies);
}

void printOn(QPrinter& printer, const print::Document& document, int copies) {
    printer.setDocName(document.title);
    printer.setFullPage(true);
    printer.setPageOrientation(document.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    // Copies are made in one place only. For 3 copies, a capable native printer is told 3 and
    // exchange leaves 1 to paint; otherwise, as with PDF output, paintDocument gets all 3. All of
    // this is set before painting starts, as QPrinter refuses to change the copy count while it is
    // active.
    if (printer.outputFormat() == QPrinter::NativeFormat && printer.supportsMultipleCopies()) {
        printer.setCollateCopies(true);
        printer.setCopyCount(std::exchange(copies, 1));
    }
    print::paintDocument(printer, document, copies, "Tisknu stranu ");
}

bool ScreenPreviewer::show(const print::Document& document, const print::Destination& destination) {
    PreviewWindow window(Desk::instance().front(), document, destination);
    window.run();
    return window.isDelivered();
}

std::optional<QString> ScreenFileDialogs::chooseToOpen(const Request& request) {
    return FileDialog(request, QFileDialog::AcceptOpen).choose();
}

std::optional<QString> ScreenFileDialogs::chooseToSave(const Request& request) {
    FileDialog dialog(request, QFileDialog::AcceptSave);
    // The dialog would ask about the name as typed, and it takes the "12" of "Ceník 31.12" for an extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Refusing to replace a file brings the same dialog back; cancelling it ends the loop with no
    // path.
    while (const auto typed = dialog.choose()) {
        // The filters were built in the order of `types`, so a filter's index is also its type's
        // index. The extension is added before the check, so the question names the file that
        // would really be replaced.
        const QString path =
            withExtension(*typed, request.types, dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
        if (!request.asksToReplace || !QFileInfo::exists(path) ||
            sys::ask("Soubor " + path + " již existuje. Přepsat?"))
            return path;
    }
    return std::nullopt;
}

} // namespace ui

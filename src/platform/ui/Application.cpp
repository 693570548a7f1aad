#include "platform/ui/Application.h"

#include "platform/ui/Desk.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ui {

void setUpApplication() {
    if (qApp->findChild<QTranslator*>()) return;

    const QLocale czech(QLocale::Czech, QLocale::Czechia);
    QLocale::setDefault(czech);
    auto* translator = new QTranslator(qApp);
    if (translator->load(czech, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    QApplication::setStyle("Fusion");
    Desk::instance();
}

} // namespace ui

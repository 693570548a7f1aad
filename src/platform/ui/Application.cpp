#include "platform/ui/Application.h"

#include "platform/ui/Desk.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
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
    // A locked field, such as the customer of a numbered document, still has to be read.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
    QApplication::setPalette(palette);
    Desk::instance();
}

} // namespace ui

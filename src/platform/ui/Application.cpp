#include "platform/ui/Application.h"

#include "platform/ui/Desk.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTranslator>

namespace ui {

void setUpLocale() {
    const QLocale czech(QLocale::Czech, QLocale::Czechia);
    // Set once: setting it again could race with a thread that reads it.
    if (QLocale() != czech) QLocale::setDefault(czech);
}

void setUpApplication() {
    if (qApp->findChild<QTranslator*>()) return;

    setUpLocale();
    const QLocale czech(QLocale::Czech, QLocale::Czechia);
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

#include "platform/ui/CalendarPopup.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QFrame>
#include <QScreen>

namespace ui {

void showCalendarPopup(QWidget& field, QDate day, std::function<void(QDate)> chosen) {
    auto* popup = new QFrame(&field, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setAttribute(Qt::WA_NoMouseReplay);
    popup->setFrameShape(QFrame::StyledPanel);

    auto* calendar = new QCalendarWidget(popup);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(day);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins({});
    layout->addWidget(calendar);
    for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        QObject::connect(calendar, signal, popup, [popup, chosen](QDate date) {
            popup->close();
            chosen(date);
        });

    popup->adjustSize();
    const QRect screen = field.screen()->availableGeometry();
    QPoint corner = field.mapToGlobal(QPoint(0, field.height()));
    if (corner.y() + popup->height() > screen.bottom()) corner.ry() -= field.height() + popup->height();
    popup->move(std::min(corner.x(), screen.right() - popup->width()), corner.y());
    popup->show();
    calendar->setFocus();
}

} // namespace ui

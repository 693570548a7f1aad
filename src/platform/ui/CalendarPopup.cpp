#include "platform/ui/CalendarPopup.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QFrame>
#include <QLabel>
#include <QScreen>

namespace ui {

void showCalendarPopup(QWidget& field, QDate day, std::function<void(QDate)> chosen, const QString& title) {
    auto* popup = new QFrame(&field, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setAttribute(Qt::WA_NoMouseReplay);
    popup->setFrameShape(QFrame::StyledPanel);

    auto* calendar = new QCalendarWidget(popup);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(day);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    if (!title.isEmpty()) {
        auto* heading = new QLabel(title, popup);
        heading->setObjectName("title");
        heading->setAlignment(Qt::AlignCenter);
        heading->setBackgroundRole(QPalette::Highlight);
        heading->setForegroundRole(QPalette::HighlightedText);
        heading->setAutoFillBackground(true);
        const int margin = heading->fontMetrics().height() / 4;
        heading->setContentsMargins(margin, margin, margin, margin);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        layout->addWidget(heading);
    }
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

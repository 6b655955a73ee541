/*
 * Paints a gradient backdrop with the application's icon and the firm's name, in a window that is
 * sized and centred once, in the constructor.
 */
#include "startup/application_window.h"

#include "platform/ui/theme.h"

#include <QPainter>
#include <QScreen>

namespace jaje {

ApplicationWindow::ApplicationWindow(QString firm) : m_firm(std::move(firm))
{
    setObjectName("application");
    setWindowTitle("자재업무 관리 P/G(태송레미콘)");
    // Room for the frame that lies outside the widget's geometry. An available area of 1024 by 768
    // leaves 1008 by 724, so the wanted 1050 by 800 shrinks to that before it is centred.
    constexpr QMargins systemFrame(8, 36, 8, 8);
    const QRect area = screen()->availableGeometry().marginsRemoved(systemFrame);
    QRect place(QPoint(), QSize(1050, 800).boundedTo(area.size()));
    place.moveCenter(area.center());
    setGeometry(place);
}

void ApplicationWindow::paintEvent(QPaintEvent *)
{
    QLinearGradient sky(rect().topLeft(), rect().bottomRight());
    sky.setColorAt(0, theme::accent.darker(125));
    sky.setColorAt(1, theme::accent.lighter(150));
    QPainter painter(this);
    painter.fillRect(rect(), sky);

    constexpr int iconSize = 88;
    const int top = height() / 10;
    windowIcon().paint(&painter, (width() - iconSize) / 2, top, iconSize, iconSize);
    painter.setPen(Qt::white);
    painter.setFont(theme::font({}, 24, true));
    painter.drawText(QRect(0, top + iconSize, width(), 72), Qt::AlignCenter, m_firm);
}

} // namespace jaje

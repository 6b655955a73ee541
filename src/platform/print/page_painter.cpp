/*
 * Paints laid-out pages in millimetres, on the screen as well as on a printer or in a PDF.
 * paintDocument readies the device and asks the document for one page after the other. paintPage
 * scales the painter to millimetres and goes over the marks once for each layer: shades, pictures,
 * outlines and text. A later layer covers the earlier ones, so the order of the loops matters.
 */
#include "platform/print/page_painter.h"

#include "platform/ui/theme.h"

#include <QFontDatabase>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace jaje::printout {
namespace {

constexpr double millimetresPerPoint = millimetresPerInch / 72;
// Type is measured at one large size and scaled, so that it takes the same room on every device.
constexpr int measuredSize = 100;
constexpr double lineSpacing = 1.2 * measuredSize;
constexpr double padding = 1;
// A text that is too wide is narrowed this far, and beyond that made smaller as well.
constexpr double narrowest = 0.7;
const QColor shade(234, 234, 234);

QFont fontOf(const Style &style)
{
    // Where the type is missing, not the screens' stand-in: in a PDF its blank reads back as a control
    // character.
    const QString family = QFontDatabase::hasFamily(style.family) ? style.family : "NanumBarunGothic";
    QFont font = theme::font(family, measuredSize, style.isBold);
    // Pixels, not points, so that the metrics do not change with a device's resolution.
    font.setPixelSize(measuredSize);
    font.setUnderline(style.isUnderlined);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintText(QPainter &painter, const Mark &mark)
{
    const Style &style = mark.style;
    const QFont font = fontOf(style);
    const QFontMetricsF metrics(font);
    const QRectF room = mark.frame.adjusted(padding, 0, -padding, 0).translated(style.nudge);
    // A frame narrower than its padding would give a zero or negative width, and text scaled by
    // that would vanish or be mirrored.
    const double roomWidth = std::max(room.width(), padding);
    const double scale = style.size * millimetresPerPoint / measuredSize;
    const double share = style.align == Align::Right ? 1 : style.align == Align::Center ? 0.5 : 0;
    const QStringList lines = mark.text.split(u'\n');

    // The middle of the first line: with three lines it lies one line spacing above the middle of
    // the room, with a single line right on it.
    double middle = room.center().y() - double(lines.size() - 1) * lineSpacing * scale / 2;
    for (const QString &line : lines) {
        const double width = metrics.horizontalAdvance(line) * scale;
        const double fit = width > roomWidth ? roomWidth / width : 1;
        painter.save();
        painter.translate(room.left() + share * (roomWidth - width * fit), middle);
        // With 30 mm of room, a text 40 mm wide gets a fit of 0.75 and keeps its height; one of 60
        // mm gets 0.5 and is drawn at 0.5 / 0.7 = 0.71 of its height.
        painter.scale(scale * fit, scale * std::min(1.0, fit / narrowest));
        painter.setFont(font);
        // Puts the baseline where the span from ascent to descent is centred on the origin.
        painter.drawText(QPointF(0, (metrics.ascent() - metrics.descent()) / 2), line);
        painter.restore();
        middle += lineSpacing * scale;
    }
}

void paintOutline(QPainter &painter, const Mark &mark)
{
    painter.setPen(QPen(Qt::black, mark.style.pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (mark.shape == Shape::Line)
        painter.drawLine(mark.frame.topLeft(), mark.frame.bottomRight());
    else
        painter.drawRect(mark.frame);
}

} // namespace

void paintPage(QPainter &painter, const Page &page, double dotsPerMillimetre)
{
    painter.save();
    painter.scale(dotsPerMillimetre, dotsPerMillimetre);
    // Shades first, so that none covers a neighbour's border.
    for (const Mark &mark : page) {
        if (mark.style.isShaded)
            painter.fillRect(mark.frame, shade);
    }
    for (const Mark &mark : page) {
        if (mark.picture) {
            painter.save();
            painter.setClipRect(mark.frame);
            mark.picture(painter, mark.frame);
            painter.restore();
        }
    }
    for (const Mark &mark : page) {
        if (mark.style.pen > 0)
            paintOutline(painter, mark);
    }
    painter.setPen(Qt::black);
    for (const Mark &mark : page) {
        if (!mark.text.isEmpty())
            paintText(painter, mark);
    }
    painter.restore();
}

void paintDocument(const Document &document, QPagedPaintDevice &device, Sheet sheet)
{
    const QSizeF paper = document.paper();
    const bool isWide = paper.width() > paper.height();
    // The size is given upright and the turn apart: paper of 297 x 210 becomes 210 x 297 and
    // Landscape.
    device.setPageSize(QPageSize(isWide ? paper.transposed() : paper, QPageSize::Millimeter));
    device.setPageOrientation(isWide ? QPageLayout::Landscape : QPageLayout::Portrait);
    device.setPageMargins({});

    const auto require = [&](bool isDone) {
        if (!isDone)
            throw Failure(Fault::Printing, "인쇄할 수 없습니다. 프린터를 확인하십시오.",
                          "인쇄 " + document.name());
    };
    QPainter painter;
    require(painter.begin(&device));
    for (int number = 1; number <= document.pageCount(); ++number) {
        // begin has already opened the first page, so a new one is asked for from the second on.
        require(number == 1 || device.newPage());
        paintPage(painter, document.page(number, sheet), device.logicalDpiX() / millimetresPerInch);
    }
    // Ended here and not by the destructor, which could not report a failure.
    require(painter.end());
}

} // namespace jaje::printout

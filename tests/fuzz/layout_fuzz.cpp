#include "platform/print/layout_reader.h"
#include "platform/print/page_painter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static const QGuiApplication application(*argc, *argv); // for the fonts
    return 0;
}

// A layout file read, filled with a few rows, composed and painted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    using namespace jaje::printout;
    constexpr int pagesLooked = 20;
    constexpr double dotsPerMillimetre = 0.5;
    const QString path = "/nonexistent/fuzz.layout"; // an include finds nothing
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
                                  .remove(QChar::ByteOrderMark)
                                  .remove(u'\r')
                                  .split(u'\n');
    try {
        // Enough rows for a form of a few rows a page to take more than one.
        Table rows({{"품목", Kind::Text}, {"금액", Kind::Number}, {"일자", Kind::Date}});
        for (int row = 0; row < 7; ++row)
            rows.appendValues(
                {Value(row % 2 == 0 ? "가" : "나"), Value(row - 2), Value(QDate(2026, 3, 16 + row))});
        const Picture chart = [](QPainter &painter, const QRectF &frame) { painter.drawEllipse(frame); };
        const Document document(readLayout(path, lines, {}),
                                {path, rows, {{"title", Value("제목")}}, {}, {{"chart", chart}}},
                                Document::Purpose::Draft);
        for (int page = 2; page <= std::min(document.pageCount(), pagesLooked); ++page)
            document.page(page, page % 2 == 0 ? Sheet::DataOnly : Sheet::Whole);
        // Painting is slow: the first page alone.
        QImage paper((document.paper() * dotsPerMillimetre).toSize(), QImage::Format_RGB32);
        QPainter painter(&paper);
        paintPage(painter, document.page(1), dotsPerMillimetre);
        paintPage(painter, document.page(1, Sheet::DataOnly), dotsPerMillimetre);
    } catch (const Failure &) {
    }
    return 0;
}

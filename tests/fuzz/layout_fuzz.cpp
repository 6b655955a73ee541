#include "platform/print/document.h"
#include "platform/print/layout_reader.h"

// A layout file read, filled with a few rows and composed, page by page.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    using namespace jaje::printout;
    constexpr int pagesLooked = 20;
    const QString path = "/nonexistent/fuzz.layout"; // an include finds nothing
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size))
                                  .remove(QChar::ByteOrderMark)
                                  .remove(u'\r')
                                  .split(u'\n');
    try {
        Table rows({{"품목", Kind::Text}, {"금액", Kind::Number}, {"일자", Kind::Date}});
        rows.appendValues({Value("가"), Value(1), Value(QDate(2026, 3, 16))});
        rows.appendValues({Value("나"), Value(-2), Value(QDate(2026, 3, 17))});
        const Document document(readLayout(path, lines), {path, rows, {{"title", Value("제목")}}},
                                Document::Purpose::Draft);
        for (int page = 1; page <= std::min(document.pageCount(), pagesLooked); ++page)
            document.page(page);
    } catch (const Failure &) {
    }
    return 0;
}

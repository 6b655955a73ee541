#pragma once

#include "platform/print/paginator.h"
#include "platform/print/printing.h"

namespace jaje::printout {

// Something to paint, placed from the corner of the paper.
struct Mark {
    Origin origin;
    Shape shape = Shape::Text;
    QRectF frame;
    QString text;
    Style style;
    Picture picture = {};
};

using Page = std::vector<Mark>;

// A layout filled with rows and variables. Its pages are counted at once and composed on demand.
class Document
{
public:
    // A draft shows a name that nobody knows as it is written; otherwise that is a Failure.
    enum class Purpose { Print, Draft };

    explicit Document(const PrintJob &job);
    Document(Layout layout, const PrintJob &job, Purpose purpose);

    const QString &name() const { return m_name; }
    QSizeF paper() const { return m_layout.paper; }
    int pageCount() const { return int(m_plans.size()); }
    // From 1. A print is moved as far as its paper is shifted; a draft is not.
    Page page(int number, Sheet sheet = Sheet::Whole) const;
    // What the printer gets: the form's data alone unless its paper is plain.
    Sheet sheetOnPrinter() const { return m_paper.isPlain ? Sheet::Whole : Sheet::DataOnly; }

private:
    std::optional<Value> find(const QString &name, int row, int page) const;
    Scope scopeOf(int page) const;
    void requireNames(const Formula &formula, const Origin &origin) const;
    void expandList();
    void placePicture(Mark &mark) const;
    static void spreadOverCells(Page &page, const Mark &whole, int cells);
    void checkNames() const;

    Layout m_layout;
    QString m_name;
    Table m_rows;
    Record m_variables;
    QString m_family; // of the texts whose layout names none
    Record m_settings;
    QHash<QString, Picture> m_pictures;
    Purpose m_purpose;
    Paper m_paper;
    std::vector<PagePlan> m_plans;
};

} // namespace jaje::printout

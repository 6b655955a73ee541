/*
 * Turns a layout and the rows of a job into pages of marks to draw. The constructor works out the
 * settings, expands the list, checks the names and divides the rows into page plans, in that
 * order, as each step uses what the one before left. page() then evaluates the items of one plan.
 * Names in formulas are looked up through scopeOf() and find(), while building as well as while
 * drawing.
 */
#include "platform/print/document.h"

#include "platform/print/layout_reader.h"
#include "platform/print/list_bands.h"
#include "platform/values/text.h"

#include <QFileInfo>

#include <algorithm>

namespace jaje::printout {
namespace {

Align alignmentOf(Kind kind)
{
    return kind == Kind::Number ? Align::Right : kind == Kind::Date ? Align::Center : Align::Left;
}

// The scope is a copy, so stepping back to the row before does not disturb the caller's.
bool repeats(const Item &item, const Value &value, Scope scope)
{
    --scope.rows.current;
    return item.content.valueIn(scope) == value;
}

Mark markOf(const Item &item, const Scope &scope, bool followsRow)
{
    // A hidden value only leaves the text empty: the mark with its shape and frame is still made,
    // and the value's kind still sets the alignment.
    const Value value = item.content.valueIn(scope);
    Mark mark{item.origin, item.shape, item.frame, {}, item.style};
    if (!(item.hidesZero && value.isBlank()) &&
        !(item.hidesRepeats && followsRow && repeats(item, value, scope)))
        mark.text = withoutTrailingBlanks(value.text(item.mask));
    if (mark.style.align == Align::ByKind)
        mark.style.align = alignmentOf(value.kind());
    return mark;
}

} // namespace

Document::Document(const PrintJob &job) : Document(readLayout(job.layoutFile, job.house), job, Purpose::Print)
{
}

Document::Document(Layout layout, const PrintJob &job, Purpose purpose)
    : m_layout(std::move(layout)), m_name(QFileInfo(job.layoutFile).completeBaseName()), m_rows(job.rows),
      m_variables(job.variables), m_family(job.house.family), m_pictures(job.pictures), m_purpose(purpose),
      m_paper(job.paper)
{
    // Each setting is stored before the next is evaluated, so a later one can use an earlier one
    // but not the reverse.
    for (const Setting &setting : m_layout.settings) {
        requireNames(setting.text, setting.origin);
        m_settings.set(setting.name, setting.text.valueIn(scopeOf(1)));
    }
    // Comes before the check and the page plans, which must see just the bands that remain.
    expandList();
    checkNames();
    m_plans = paginate(m_layout, m_rows.rowCount(), [this](int page) { return scopeOf(page); });
}

// Pages count from 1, and the number must be one that was planned.
Page Document::page(int number, Sheet sheet) const
{
    const QRectF area = m_layout.printArea();
    const QPointF shift = m_purpose == Purpose::Print ? m_paper.shift : QPointF();
    Scope scope = scopeOf(number);
    Page page;
    // Starts as false on each page and is set again after each band, so a repeated value is
    // printed once more in the first row of a page or below another kind of band.
    bool followsRow = false;
    for (const PlacedBand &placed : m_plans[number - 1]) {
        const Band &band = m_layout.bands[placed.band];
        scope.rows = placed.rows;
        if (band.kind == BandKind::Footer && !band.condition.holdsIn(scope))
            continue;
        for (const Item &item : band.items) {
            if ((sheet == Sheet::DataOnly && item.isForm) || !item.condition.holdsIn(scope))
                continue;
            Mark mark = markOf(item, scope, followsRow);
            // A blank row keeps the lines and borders of the form and nothing else.
            if (placed.isBlankRow && !item.isForm)
                mark.text.clear();
            // Has to come after the text is set, since the text is the picture's name.
            if (item.shape == Shape::Picture)
                placePicture(mark);
            if (mark.style.family.isEmpty())
                mark.style.family = m_family;
            // The anchor is a share of the area's width: with the left at 10, a width of 190, an
            // anchor of 0.5 and a shift of 2, the frame moves right by 10 + 95 + 2 = 107.
            mark.frame.translate(area.left() + item.anchor * area.width() + shift.x(),
                                 area.top() + placed.y + shift.y());
            if (item.cells > 0)
                spreadOverCells(page, mark, item.cells);
            else
                page.push_back(mark);
        }
        followsRow = band.kind == BandKind::Detail;
    }
    return page;
}

// Digit boxes: the text stands at the right, a character in each box. What a box too few leaves over goes
// into the first, since a figure is never cut.
void Document::spreadOverCells(Page &page, const Mark &whole, int cells)
{
    const double width = whole.frame.width() / cells;
    // "1234" in 6 boxes gives 2, so two boxes stay empty and the third gets "1". "12345" in 3
    // gives -2, so the first gets left(3), "123", and the others "4" and "5".
    const qsizetype blanks = cells - whole.text.size();
    for (int cell = 0; cell < cells; ++cell) {
        Mark mark = whole;
        // setLeft() keeps the right edge and so changes the width; the width must be set after it.
        mark.frame.setLeft(whole.frame.left() + cell * width);
        mark.frame.setWidth(width);
        mark.style.align = Align::Center;
        if (blanks >= 0)
            mark.text = cell < blanks ? QString() : whole.text.mid(cell - blanks, 1);
        else
            mark.text = cell == 0 ? whole.text.left(1 - blanks) : whole.text.mid(cell - blanks, 1);
        page.push_back(mark);
    }
}

// A draft shows where a picture that it cannot paint goes, by its name in a box.
void Document::placePicture(Mark &mark) const
{
    // An unknown name gives an empty picture. The text then stays, and the pen is made at least
    // thin so that the box shows.
    mark.picture = m_pictures.value(mark.text);
    if (mark.picture)
        mark.text.clear();
    else
        mark.style.pen = std::max(mark.style.pen, thinPen);
}

// The order decides when names clash: settings hide columns, columns hide variables, and these
// hide the built-in names. An empty result means that the name is unknown.
std::optional<Value> Document::find(const QString &name, int row, int page) const
{
    if (const Value *setting = m_settings.find(name))
        return *setting;
    if (m_rows.has(name)) {
        const int column = m_rows.indexOf(name);
        // A row outside the table gives a blank, not an unknown name, so that requireNames(),
        // which asks for row 0, accepts a column even when there are no rows.
        return row >= 0 && row < m_rows.rowCount() ? m_rows.at(row, column)
                                                   : Value::blank(m_rows.fields()[column].kind);
    }
    if (const Value *variable = m_variables.find(name))
        return *variable;
    if (name == u"page")
        return page;
    // Older layouts know the page count by the name of the global that the ledger once set for them.
    if (name == u"pages" || name == u"pagcnt")
        return pageCount();
    // Rows count from 0 here and from 1 in a layout.
    if (name == u"row")
        return row + 1;
    return {};
}

Scope Document::scopeOf(int page) const
{
    // An unknown name stands for itself, so a draft shows it in place of a value. The scope refers
    // to this document and must not outlive it.
    return {[this, page](const QString &name, int row) { return find(name, row, page).value_or(name); },
            {0, m_rows.rowCount(), 0}};
}

void Document::requireNames(const Formula &formula, const Origin &origin) const
{
    for (const QString &name : formula.names()) {
        if (m_purpose == Purpose::Print && !find(name, 0, 1))
            throw origin.damaged("알 수 없는 이름입니다: " + name);
    }
}

// What is left out may name columns that these rows lack.
void Document::expandList()
{
    const auto isLeftOut = [this](const Formula &condition, const Origin &origin) {
        requireNames(condition, origin);
        return !condition.holdsIn(scopeOf(1));
    };
    // The columns go before listBands() builds the bands from the layout, so that one left out
    // gets no cells.
    std::erase_if(m_layout.list.columns, [&](const ListColumn &column) {
        return isLeftOut(column.cell.condition, column.cell.origin);
    });

    // The heads come below the layout's own headers, and the list's other bands above the layout's own.
    std::vector<Band> &bands = m_layout.bands;
    // A band that is no header goes in front of those inserted before it: A, then B, end up as B,
    // A and then the layout's own.
    for (const Band &band : listBands(m_layout))
        bands.insert(band.kind == BandKind::Header ? bands.end() : bands.begin(), band);

    for (int index = 0; index < int(m_layout.groups.size()); ++index) {
        Group &group = m_layout.groups[index];
        if (isLeftOut(group.condition, group.origin)) {
            // The group is emptied but keeps its place, because bands refer to groups by index and
            // erasing it would shift the later ones.
            group = {};
            std::erase_if(bands, [&](const Band &band) { return band.group == index; });
        }
    }
}

void Document::checkNames() const
{
    for (const Group &group : m_layout.groups)
        requireNames(group.key, group.origin);
    for (const Band &band : m_layout.bands) {
        requireNames(band.condition, band.origin);
        for (const Item &item : band.items) {
            requireNames(item.condition, item.origin);
            requireNames(item.content, item.origin);
            // A draft may name a picture it does not have; placePicture() then draws the box.
            if (item.shape == Shape::Picture && m_purpose == Purpose::Print &&
                !m_pictures.contains(item.content.valueIn(scopeOf(1)).text()))
                throw item.origin.damaged("알 수 없는 그림입니다: " + item.content.source());
        }
    }
}

} // namespace jaje::printout

/*
 * Turns the columns of a list into the bands that print it: a header, one or two kinds of rows,
 * and headings and totals. listBands() decides which bands are needed, and ListBands builds them.
 * Its constructor first fits the columns to the page width, and the other methods copy those
 * frames, so cells, captions and totals line up. Each band keeps the origin of the list, while its
 * items keep that of the column or option they come from.
 */
#include "platform/print/list_bands.h"

#include <algorithm>

namespace jaje::printout {
namespace {

constexpr double strongPen = 0.35;

class ListBands
{
public:
    // The widths given count only in proportion. Columns of 30, 50 and 20 on a width of 190 become
    // 57, 95 and 38, starting at 0, 57 and 152. There must be a column with a width above 0, or
    // the division fails.
    ListBands(const List &list, double width) : m_list(list), m_width(width)
    {
        double wanted = 0;
        for (const ListColumn &column : list.columns)
            wanted += column.cell.frame.width();
        double x = 0;
        for (ListColumn &column : m_list.columns) {
            Item &cell = column.cell;
            cell.frame = {x, 0, cell.frame.width() * width / wanted, list.rowHeight};
            cell.style.pen = thinPen;
            // Whether something prints is decided by the condition of the whole row, not cell by
            // cell.
            cell.condition = {};
            x = cell.frame.right();
        }
    }

    // With a row height of 6, the header is 7 high, 10 with a caption of two lines, 12 with shared
    // captions and 16 with both.
    Band heads() const
    {
        const auto &columns = m_list.columns;
        const bool hasTiers =
            std::ranges::any_of(columns, [](auto &c) { return !c.sharedCaption.isEmpty(); });
        const bool hasTwoLines =
            std::ranges::any_of(columns, [](auto &c) { return c.caption.source().contains(u'\n'); });
        const double tier = hasTiers ? m_list.rowHeight : 0;
        Band band = emptyBand(BandKind::Header);
        band.height += tier + (hasTwoLines ? 4 : hasTiers ? 0 : 1);

        QString sharedSoFar;
        // An index and not a reference, as adding items can move them in memory.
        std::size_t shared = 0;
        for (const ListColumn &column : columns) {
            Item head = caption(column.cell, column.caption);
            head.frame.setBottom(band.height);
            if (!column.sharedCaption.isEmpty()) {
                head.frame.setTop(tier);
                // Neighbours with the same shared caption get one item, stretched to the right
                // edge of the latest. A column without one resets sharedSoFar, so the same caption
                // further on starts a new item.
                if (column.sharedCaption.source() != sharedSoFar) {
                    shared = band.items.size();
                    band.items.push_back(caption(column.cell, column.sharedCaption));
                    band.items.back().origin.option = "under";
                }
                band.items[shared].frame.setRight(head.frame.right());
            }
            sharedSoFar = column.sharedCaption.source();
            band.items.push_back(head);
        }
        band.items.push_back(rule(0));
        band.items.push_back(rule(band.height));
        return band;
    }

    Band row(const Formula &condition, bool isStrong) const
    {
        Band band = emptyBand(BandKind::Detail);
        band.condition = condition;
        for (const ListColumn &column : m_list.columns)
            band.items.push_back(isStrong ? strong(column.cell) : column.cell);
        return band;
    }

    // Stays bold from wideCaption(), but is set to the left and without shading.
    Band heading(int group, const Formula &text, const Origin &origin) const
    {
        Band band = emptyBand(BandKind::GroupHeader, group);
        Item &item = band.items.emplace_back(wideCaption(text, origin, m_width));
        item.style.align = Align::Left;
        item.style.isShaded = false;
        return band;
    }

    // The caption takes the place of the columns before the first total.
    Band totals(int group, const Formula &text, const Origin &origin) const
    {
        Band band = emptyBand(group < 0 ? BandKind::Summary : BandKind::GroupFooter, group);
        for (const ListColumn &column : m_list.columns) {
            // Skips just the columns before the first total. With totals in columns 3 and 5 of
            // five, cells 3 to 5 are made, 4 of them empty, and the caption spans 1 and 2.
            if (column.total.isEmpty() && band.items.empty())
                continue;
            Item &item = band.items.emplace_back(strong(column.cell));
            item.content = column.total;
            // A total equal to the one before must still be printed.
            item.hidesRepeats = false;
        }
        // If the first column has a total, there is no room and the caption is left out.
        if (const double room = band.items.front().frame.left(); room > 0)
            band.items.insert(band.items.begin(), wideCaption(text, origin, room));
        if (group < 0) {
            band.items.push_back(rule(0));
            band.items.push_back(rule(band.height));
        }
        return band;
    }

private:
    Band emptyBand(BandKind kind, int group = -1) const
    {
        return {.origin = m_list.origin, .kind = kind, .height = m_list.rowHeight, .group = group};
    }

    static Item strong(Item item)
    {
        item.style.isBold = item.style.isShaded = true;
        return item;
    }

    // Takes over place and style alone, so the mask and the hiding of zeros or repeats do not
    // touch a caption.
    static Item caption(const Item &cell, const Formula &text)
    {
        Item item =
            strong({.origin = cell.origin, .frame = cell.frame, .content = text, .style = cell.style});
        item.style.align = Align::Center;
        return item;
    }

    Item wideCaption(const Formula &text, const Origin &origin, double width) const
    {
        Item item = caption(m_list.columns.front().cell, text);
        item.origin = origin;
        item.frame.setWidth(width);
        // The shift belongs to the first column's texts, not to a caption across several columns.
        item.style.nudge = {};
        return item;
    }

    Item rule(double y) const
    {
        return {.shape = Shape::Line, .frame = {0, y, m_width, 0}, .style = {.pen = strongPen}};
    }

    // A copy, because the constructor rewrites the frames and styles of its cells.
    List m_list;
    double m_width;
};

} // namespace

std::vector<Band> listBands(const Layout &layout)
{
    const List &list = layout.list;
    if (list.columns.empty())
        return {};
    const ListBands make(list, layout.printArea().width());
    const bool hasTotals = std::ranges::any_of(list.columns, [](auto &c) { return !c.total.isEmpty(); });

    std::vector<Band> bands{make.heads()};
    if (list.emphasis.isEmpty()) {
        bands.push_back(make.row({}, false));
    } else {
        // The two conditions exclude each other, so a row prints either plain or strong. The
        // brackets make "not" cover all of an expression such as a or b.
        bands.push_back(make.row(Formula::ofExpression("not (" + list.emphasis.source() + ")"), false));
        bands.push_back(make.row(list.emphasis, true));
    }
    for (int index = 0; index < int(layout.groups.size()); ++index) {
        const Group &group = layout.groups[index];
        if (!group.heading.isEmpty())
            bands.push_back(make.heading(index, group.heading, group.origin.atOption("heading")));
        if (hasTotals && !group.totalCaption.isEmpty())
            bands.push_back(make.totals(index, group.totalCaption, group.origin.atOption("total")));
    }
    // -1 stands for no group and makes the totals a summary, ruled above and below.
    if (hasTotals && !list.totalCaption.isEmpty())
        bands.push_back(make.totals(-1, list.totalCaption, list.origin.atOption("total")));
    return bands;
}

} // namespace jaje::printout

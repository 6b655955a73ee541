/*
 * Spreads a layout's bands over pages in one pass and gives back, page by page, each band's index,
 * offset and rows. placeRows goes down through the groups to the rows, placeGroup wraps a run of
 * rows in its headings and totals, and placeTogether decides whether bands still fit or need a new
 * page. They share the state of the open page: m_y, its rows and the headings already put there. A
 * Paginator serves for one run, as run moves the pages out.
 */
#include "platform/print/paginator.h"

#include <algorithm>

namespace jaje::printout {
namespace {

// Sums of heights such as 0.1 + 0.2 can come out a hair above 0.3 and must still fit.
constexpr double tolerance = 0.001;

class Paginator
{
public:
    Paginator(const Layout &layout, int rowCount, const ScopeOfPage &scopeOf)
        : m_layout(layout), m_scopeOf(scopeOf), m_scope(scopeOf(1)), m_all{0, rowCount, 0},
          m_bottom(layout.printArea().height())
    {
        // Room for the footers is taken off in advance: an area of 277 mm with footers of 10 and 7
        // leaves 260 for the rest.
        for (const Band &band : layout.bands) {
            if (band.kind == BandKind::Footer)
                m_bottom -= band.height;
        }
    }

    std::vector<PagePlan> run()
    {
        placeRows(0, m_all);
        if (m_layout.rowsPerPage > 0) {
            if (!m_isOpen)
                openPage();
            // With 10 rows a page, 23 rows leave 3 on the last page, and 7 blank ones follow.
            while (m_rowsOnPage < m_layout.rowsPerPage)
                placeRow({m_all.end, m_all.end + 1, m_all.end}, true);
        }
        place(bandsOf(BandKind::Summary, -1, atLast(m_all)));
        if (!m_isOpen)
            openPage();
        closePage();
        return std::move(m_pages);
    }

private:
    static RowSpan atLast(RowSpan rows) { return {rows.first, rows.end, rows.end - 1}; }

    // Each call changes the one shared scope, so its result has to be used before the next call.
    const Scope &scopeAt(RowSpan rows)
    {
        m_scope.rows = rows;
        return m_scope;
    }

    PagePlan bandsOf(BandKind kind, int group, RowSpan rows)
    {
        PagePlan found;
        for (int index = 0; index < int(m_layout.bands.size()); ++index) {
            const Band &band = m_layout.bands[index];
            if (band.kind == kind && band.group == group && band.condition.holdsIn(scopeAt(rows)))
                found.push_back({index, 0, rows});
        }
        return found;
    }

    void placeRows(int level, RowSpan rows)
    {
        if (level == int(m_layout.groups.size())) {
            for (int row = rows.first; row < rows.end; ++row) {
                // A full page is closed only when another row comes, so that closing totals can
                // still join the last rows.
                if (m_isOpen && m_layout.rowsPerPage > 0 && m_rowsOnPage == m_layout.rowsPerPage)
                    closePage();
                placeRow({row, row + 1, row}, false);
                // Set after placing: a page closed on the way then totals the rows before this
                // one, and a page opened on the way starts with it.
                m_nextRow = row + 1;
            }
            return;
        }
        const Group &group = m_layout.groups[level];
        // Without a key the level is passed over, its headings and totals too.
        if (group.key.isEmpty())
            return placeRows(level + 1, rows);

        const auto keyAt = [&](int row) { return group.key.valueIn(scopeAt({row, row + 1, row})); };
        for (int first = rows.first, end = first; first < rows.end; first = end) {
            const Value key = keyAt(first);
            // Only neighbours are joined: the keys A A B A make three groups.
            while (end < rows.end && keyAt(end) == key)
                ++end;
            if (group.startsPage && first > rows.first && m_isOpen)
                closePage();
            placeGroup(level, {first, end, first});
        }
    }

    // A form's page must hold all its rows, so that its own totals stand where the paper has them.
    void placeRow(RowSpan row, bool isBlank)
    {
        PagePlan bands = bandsOf(BandKind::Detail, -1, row);
        for (PlacedBand &band : bands)
            band.isBlankRow = isBlank;
        // placeRows has already closed a full page, so a lack of room here means that this one
        // cannot hold its number of rows.
        if (m_layout.rowsPerPage > 0 && m_isOpen && !fits(bands)) {
            const int band = overflowing(bands).value_or(bands.front().band);
            throw m_layout.bands[band].origin.damaged(
                QString("한 쪽에 %1줄이 들어가지 않습니다").arg(m_layout.rowsPerPage));
        }
        place(bands);
        ++m_rowsOnPage;
    }

    void placeGroup(int level, RowSpan rows)
    {
        const std::size_t outer = m_headings.size();
        for (const PlacedBand &heading : bandsOf(BandKind::GroupHeader, level, rows))
            m_headings.push_back(heading);
        placeRows(level + 1, rows);
        place(bandsOf(BandKind::GroupFooter, level, atLast(rows)));
        // Nothing of the group was placed after its headings, so they are put with nothing to
        // follow.
        if (m_headingsShown < m_headings.size())
            placeTogether({});
        // Dropped only after the totals, so that a total carried over to a new page has its
        // headings repeated there.
        m_headings.resize(outer);
        m_headingsShown = outer;
    }

    void place(const PagePlan &bands)
    {
        if (!bands.empty())
            placeTogether(bands);
    }

    // Group headings wait for what follows them, so that none ends a page, and repeat on the next one.
    void placeTogether(const PagePlan &bands)
    {
        if (m_isOpen && !fits(bands))
            closePage();
        if (!m_isOpen) {
            openPage();
            if (!fits(bands))
                throw m_layout.bands[*overflowing(bands)].origin.damaged("한 쪽에 들어가지 않습니다");
        }
        while (m_headingsShown < m_headings.size())
            put(m_headings[m_headingsShown++]);
        for (const PlacedBand &band : bands)
            put(band);
    }

    bool fits(const PagePlan &bands) const { return !overflowing(bands); }

    // The first band, headings included, that would reach below the page: the line to name when even an
    // empty page cannot hold them.
    std::optional<int> overflowing(const PagePlan &bands) const
    {
        // At 250 of 260, a waiting heading of 6 and a row of 5 reach 261, so both move to the next
        // page.
        PagePlan all(m_headings.begin() + std::ptrdiff_t(m_headingsShown), m_headings.end());
        all.insert(all.end(), bands.begin(), bands.end());
        double y = m_y;
        for (const PlacedBand &placed : all) {
            y += m_layout.bands[placed.band].height;
            if (y > m_bottom + tolerance)
                return placed.band;
        }
        return std::nullopt;
    }

    void put(const PlacedBand &placed)
    {
        m_pages.back().push_back({placed.band, m_y, placed.rows, placed.isBlankRow});
        m_y += m_layout.bands[placed.band].height;
    }

    void openPage()
    {
        m_pages.emplace_back();
        m_scope = m_scopeOf(int(m_pages.size()));
        m_isOpen = true;
        m_y = 0;
        m_headingsShown = 0;
        m_rowsOnPage = 0;
        m_firstRow = m_nextRow;
        // The current row is the first of this page, or the last of all when only totals or blank
        // rows remain. Without rows it is -1.
        const RowSpan rows{0, m_all.end, std::min(m_nextRow, m_all.end - 1)};
        for (int index = 0; index < int(m_layout.bands.size()); ++index) {
            const Band &band = m_layout.bands[index];
            const bool isDue =
                band.kind == BandKind::Header || (band.kind == BandKind::Title && m_pages.size() == 1);
            if (isDue && band.condition.holdsIn(scopeAt(rows)))
                put({index, 0, rows});
        }
    }

    void closePage()
    {
        // Below m_bottom lies the room kept for the footers. After rows 10 to 19 they see {10, 20,
        // 19}; blank rows do not count, as they leave m_nextRow alone.
        m_y = m_bottom;
        for (int index = 0; index < int(m_layout.bands.size()); ++index) {
            if (m_layout.bands[index].kind == BandKind::Footer)
                put({index, 0, atLast({m_firstRow, m_nextRow})});
        }
        m_isOpen = false;
    }

    const Layout &m_layout;
    const ScopeOfPage &m_scopeOf;
    Scope m_scope;
    RowSpan m_all;
    double m_bottom;

    std::vector<PagePlan> m_pages;
    bool m_isOpen = false;
    double m_y = 0;
    int m_firstRow = 0; // of the open page
    int m_nextRow = 0;
    int m_rowsOnPage = 0;
    PagePlan m_headings; // of the groups that the next row is in
    std::size_t m_headingsShown = 0;
};

} // namespace

std::vector<PagePlan> paginate(const Layout &layout, int rowCount, const ScopeOfPage &scopeOf)
{
    return Paginator(layout, rowCount, scopeOf).run();
}

} // namespace jaje::printout

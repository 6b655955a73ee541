/*
 * Lays out the concrete plant's daily report on two pages and recomputes it. A figure typed into a
 * day box goes to the staffing or diesel row when the box is left, and the boxes then show the row
 * as stored. 화면계산표시 runs the whole recomputation: shipped volume, staffing, optional consumption
 * of the current line, diesel, cost, then the display. The steps share the working day, which
 * consumption can move, and m_statusRows, which consumption or opening page 2 rebuilds and the
 * cost step prices. Their order therefore matters.
 */
#include "production/concrete_report_screen.h"

#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "production/consumption.h"
#include "production/daily_cost.h"
#include "production/day_rows.h"
#include "production/diesel.h"
#include "production/material_status.h"
#include "production/materials.h"
#include "production/shipment_quantities.h"
#include "production/staffing.h"
#include "quality/mix_code_panel.h"
#include "workstation/local_tables.h"

#include <QComboBox>
#include <QTabWidget>

namespace jaje {
namespace {

constexpr char headCount[] = "9,999";
constexpr char volume[] = "9,999,999.99";
constexpr char litres[] = "9,999,999.9";
constexpr char count[] = "99,999";

// Zero-based position of 원재료입출현황 in the page list that the constructor passes to pageFrame;
// reordering the pages means changing this too.
constexpr int rawMaterialPage = 1;

// The first diesel row of the day, which the haulage is counted from.
std::optional<Record> firstOilOf(const Table &oil, QDate day)
{
    // The result is empty on a day without a diesel row, and 원가계산 then counts every haulage item
    // as 0.
    const std::optional<int> at = oil.find(col("tdate") == day);
    return at ? std::optional(oil[*at].record()) : std::nullopt;
}

QWidget *widgetOf(const form::Item &content)
{
    auto *widget = new QWidget;
    content.attachTo(widget);
    return widget;
}

} // namespace

sengsan::sengsan(Workstation &workstation, QWidget *parent)
    : PlantScreen(workstation, parent),
      m_vehicles(new Grid("t_oiluse", {{.caption = "차번호", .source = "차번호"},
                                       {.caption = "성명", .source = "성명"},
                                       {.caption = "전일재고1", .source = "전일재고1", .mask = "999,999"},
                                       {.caption = "전일재고2", .source = "전일재고2", .mask = "999,999"},
                                       {.caption = "입고", .source = "입고", .mask = "999,999"},
                                       {.caption = "출고", .source = "출고", .mask = "9,999.9"},
                                       {.caption = "당일재고", .source = "당일재고", .mask = "999,999"},
                                       {.caption = "Km", .source = "kilo", .mask = "999,999"},
                                       {.caption = "Header1", .source = "oildate"},
                                       {.caption = "Header1", .source = Source(Expr(QString()))}})),
      m_status(
          new Grid("seng_jego1", {{.caption = "구 분", .source = "구분"},
                                  {.caption = "전일재고", .source = "전일재고", .mask = "999,999,999.99"},
                                  {.caption = "입 고", .source = "입고", .mask = "999,999,999.99"},
                                  {.caption = "출 고", .source = "출고", .mask = "999,999,999.99"},
                                  {.caption = "재 고", .source = "재고", .mask = "999,999,999.99"}})),
      m_statusRows({{"구분"},
                    {"전일재고", Kind::Number},
                    {"입고", Kind::Number},
                    {"출고", Kind::Number},
                    {"재고", Kind::Number},
                    {"금액", Kind::Number}}),
      m_items(new QComboBox), m_price(new NumberBox("단가", "9,999,999,999"))
{
    // page1 and page2 place the grids, the item list and the price box, so those members have to
    // exist before this call.
    placeForm(pageFrame({{"인원현황/생산량/경유량", page1()}, {"원재료입출현황", page2()}}));
}

QWidget *sengsan::mixBox()
{
    // The first callback stores the chosen mix values into the current line, the second recomputes
    // the screen from them.
    auto *box = new 배합명(
        ws, document(), boxes(), [this](const Record &values) { storeLine(values); },
        [this] { perform([this] { 화면계산표시(); }); });
    box->setObjectName("배합명1");
    return box;
}

void sengsan::DayBoxes::show(const Record &row)
{
    // The row is kept because dayBox compares a box with it later to tell a typed change from a
    // mere pass through the box. A column that is absent or holds nothing clears its box instead
    // of showing 0.
    shown = row;
    for (const auto &[column, box] : boxes) {
        const Value *value = row.find(column);
        if (value && !value->isNothing())
            box->setValue(value->number());
        else
            box->clear();
    }
}

// The handler keeps a reference to `row`, so it must be a member that outlives the box, as
// m_staffing and m_diesel are. An empty `store` gives a box whose typed figure is not written, an
// empty `then` one without a following step.
NumberBox *sengsan::dayBox(DayBoxes &row, const QString &column, const Mask &mask,
                           const std::function<Record(const Record &typed)> &store,
                           const std::function<void()> &then)
{
    auto *box = new NumberBox(column, mask);
    box->setSizePolicy(QSizePolicy::Fixed,
                       QSizePolicy::Fixed); // the figures line up, the room goes to the grids
    row.boxes.emplace_back(column, box);
    whenLeft(box, [this, &row, column, box, store, then] {
        return ws.attempt([&] {
            const Value *shown = row.shown.find(column);
            // With 12 shown, leaving the box at 12 writes nothing, while 13 is stored and the
            // whole row shown again, including figures that the storing derived.
            if (store && (!shown || shown->number() != box->value()))
                row.show(store({{column, box->value()}}));
            // Runs even when nothing was stored, and after the storing, so that the step reads the
            // new figures from the books.
            if (then)
                then();
        });
    });
    return box;
}

Record sengsan::storeStaffing(const Record &typed)
{
    Record stored;
    // The qualifier is needed: inside the class the bare name finds this member, not the free
    // function that writes the row.
    writing<"sengsan", "인원현황">([&] { stored = jaje::storeStaffing(ws, ssdate(), typed); })();
    return stored;
}

Record sengsan::storeDiesel(const Record &typed)
{
    Record stored;
    // The document number selects the diesel row; the working day only dates a row that has to be
    // added.
    writing<"sengsan", "경유">(
        [&] { stored = jaje::storeDiesel(ws, document().currentNumber(), ssdate(), typed); })();
    return stored;
}

QWidget *sengsan::staffing()
{
    using namespace form;
    // An absence recounts those present as it is stored.
    const auto store = [this](const Record &typed) { return storeStaffing(typed); };
    auto *section = new QWidget;
    Group("1.인원현황", Fields{{{"총원", dayBox(m_staffing, "chongwon", headCount, store, {})},
                                {"현재원", dayBox(m_staffing, "hyunjae", headCount, store, {})}},
                               {{"출 장", dayBox(m_staffing, "chuljang", headCount, store, {})},
                                {"병 가", dayBox(m_staffing, "byongga", headCount, store, {})}},
                               {{"휴 가", dayBox(m_staffing, "hyuga", headCount, store, {})},
                                {"", dayBox(m_staffing, "gita", headCount, store, {})}}})
        .attachTo(section);
    return section;
}

QWidget *sengsan::production()
{
    using namespace form;
    const auto store = [this](const Record &typed) { return storeStaffing(typed); };
    // The suffix completes the column names: "1" gives ilge1, wolge1 and nuge1, "2" the same three
    // for the difference. These columns belong to the staffing row, so storing any one of them
    // refreshes the boxes of section 1 as well.
    const auto line = [&](const QString &suffix) {
        std::vector<QWidget *> boxes;
        for (const QString figure : {"ilge", "wolge", "nuge"})
            boxes.push_back(dayBox(m_staffing, figure + suffix, volume, store, {}));
        return boxes;
    };
    auto *section = new QWidget;
    Group("2. 생산량", captionedTable({"일계", "월계", "누계"},
                                      {{"레미콘출하량", line("1")}, {"실생산량차이", line("2")}}))
        .attachTo(section);
    return section;
}

QWidget *sengsan::diesel()
{
    using namespace form;
    const auto store = [this](const Record &typed) { return storeDiesel(typed); };
    // A typed receipt is stored first and 경유사용량 then runs again, which also refills the vehicle
    // grid.
    const auto redo = [this] { dieselOfDay(); };
    m_vehicles->setMinimumHeight(columnWidth(fontMetrics(), 8));
    auto *section = new QWidget;
    Group("3. 경유량 현황",
          // The previous stock is the row before's, whatever is typed: the step replaces it at once.
          Column{Fields{{{"전일재고", dayBox(m_diesel, "juniljego1", litres, {}, redo)},
                         {"금일입고", dayBox(m_diesel, "ipgo", litres, store, redo)}},
                        {{"당일재고", dayBox(m_diesel, "dangiljego", litres, store, {})},
                         {"금일출고", dayBox(m_diesel, "CHULGO", litres, store, {})}}},
                 stretched(m_vehicles)})
        .attachTo(section);
    return section;
}

QWidget *sengsan::others()
{
    using namespace form;
    const auto store = [this](const Record &typed) { return storeDiesel(typed); };
    // These counts are what the haulage cost is multiplied from, so a change needs the full
    // recomputation and not just the diesel step.
    const auto recompute = [this] { 화면계산표시(); };
    auto *section = new QWidget;
    Group("4. 기  타", Fields{{{"물  차", dayBox(m_diesel, "mulcha", count, store, recompute)},
                               {"대  불", dayBox(m_diesel, "debul", count, store, recompute)},
                               {"압해도", dayBox(m_diesel, "abhedo", count, store, recompute)}},
                              {{"기본회전", dayBox(m_diesel, "gibon", count, store, recompute)},
                               {"회전수", dayBox(m_diesel, "hoijun", count, store, recompute)},
                               {"일대대수", dayBox(m_diesel, "ilde", count, store, recompute)}}})
        .attachTo(section);
    return section;
}

QWidget *sengsan::costs()
{
    using namespace form;
    const auto box = [this](const QString &name, const char *mask) {
        auto *figure = new NumberBox(name, mask);
        figure->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // 화면계산표시 looks the boxes up by these names, which must stay identical to those of
        // DailyCost::figures. The boxes have no leave handler: they only display results.
        m_costs[name] = figure;
        return figure;
    };
    auto *section = new QWidget;
    Group(
        "5. 생산원가",
        Fields{
            {{"원자재총액", box("원자재총액", "9999,999,999")}, {"원자재단가", box("원자재단가", "99,999")}},
            {{"유류총액", box("유류총액", "999,999,999")}, {"유류단가", box("유류단가", "99,999")}},
            {{"운반비총액", box("운반비총액", "999,999,999")}, {"운반비단가", box("운반비단가", "99,999")}},
            {{"총금액", box("총금액", "99,999,999,999")}, {"총단가", box("총단가", "99,999")}}})
        .attachTo(section);
    return section;
}

QWidget *sengsan::prices()
{
    using namespace form;
    m_items->setObjectName("wonga");
    m_items->setMinimumContentsLength(10);
    // `activated` fires for a choice by the user and not for setCurrentIndex, so showPrices can
    // rebuild the list without calling itself again.
    on(m_items, &QComboBox::activated, [this] { showPrices(); });
    whenLeft(m_price, [this] {
        return ws.attempt([this] {
            // The index is negative while the price table has no items, and there is then no row
            // to write to.
            if (m_items->currentIndex() < 0)
                return;
            // Enter passes through the box: only a changed price is written.
            const Table prices = localTable(ws, local::wonga).read();
            // The price is compared with the table as it stands now, not with what the box showed
            // earlier.
            const std::optional<int> at = prices.find(col("구분") == m_items->currentText());
            if (at && prices[*at]["단가"].number() == m_price->value())
                return;
            writing<"sengsan", "단가">(
                [this] { storePrice(ws, m_items->currentText(), m_price->value()); })();
        });
    });
    onBooksChanged({local::wonga}, [this] { showPrices(); });
    auto *section = new QWidget;
    Group("6. 단가등록", Row{m_items, field("단가", m_price), space}).attachTo(section);
    return section;
}

void sengsan::showPrices()
{
    // Read before the list is cleared, as clearing it loses the selection.
    const QString chosen = m_items->currentText();
    const Table prices = localTable(ws, local::wonga).read();
    m_items->clear();
    for (const TableRow row : prices)
        m_items->addItem(row["구분"].text());
    // findText gives -1 for an item that is gone, which std::max turns into 0, so the first item
    // is chosen instead.
    m_items->setCurrentIndex(std::max(0, m_items->findText(chosen)));
    const std::optional<int> at = prices.find(col("구분") == m_items->currentText());
    if (at)
        m_price->setValue(prices[*at]["단가"].number());
    else
        m_price->clear();
    // Without a matching price row the box is disabled, since storePrice only changes existing
    // rows.
    m_price->setEnabled(at.has_value());
}

QWidget *sengsan::page1()
{
    using namespace form;
    return widgetOf(Row{Column{staffing(), others(), space}, Column{production(), costs(), prices(), space},
                        stretched(diesel())});
}

QWidget *sengsan::page2()
{
    using namespace form;
    std::vector<CaptionedLine> lines;
    for (int n = 0; n < concreteMaterials; ++n) {
        const Material &material = productionMaterials[n];
        // Two decimals for aggregates in m³ and three for tonnes, matching the places to which
        // 소모량계산 rounds the consumption.
        const char *mask = material.isAggregate ? "9,999,999.99" : "9,999,999.999";
        std::vector<QWidget *> line;
        for (const char *column :
             {material.previous, material.receipt, material.consumption, material.balance}) {
            auto *box = new NumberBox(column, mask);
            box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            boxes().bind(box, column, DocumentBoxes::Storing::Quietly);
            line.push_back(box);
        }
        lines.emplace_back(material.code, line);
    }
    // The aggregates and the binders side by side, each under the four headings.
    const QStringList headings{"전일재고", "금일입고", "출 고", "금일재고"};
    // The split relies on the first seven entries of productionMaterials being the aggregates; a
    // change in that table's order or number of aggregates has to be followed here.
    const std::vector<CaptionedLine> aggregates(lines.begin(), lines.begin() + 7);
    const std::vector<CaptionedLine> binders(lines.begin() + 7, lines.end());
    return widgetOf(Row{Column{captionedTable(headings, aggregates), space},
                        Column{captionedTable(headings, binders), space}, stretched(m_status)});
}

void sengsan::pageShown(int page)
{
    // The log may have changed while the other page was in front, so the status is built anew each
    // time this page appears.
    if (page == rawMaterialPage)
        rebuildStatus();
}

void sengsan::rebuildStatus()
{
    // Reads the stored log, not the boxes, so changes to a line must be stored before this runs.
    // The rows are kept because 원가계산 prices them later.
    m_statusRows = 소모량엑셀데이타작성(localTable(ws, local::sengsan).read(), ssdate());
    m_status->setRows(m_statusRows);
}

Decimal sengsan::dieselOfDay()
{
    const DieselOfDay diesel = 경유사용량(ws, ssdate(), document().currentNumber());
    m_vehicles->setRows(diesel.vehicles);
    m_diesel.show(diesel.oil);
    // Returned as well as shown, because the cost step multiplies it by the diesel price.
    return diesel.t_chul;
}

void sengsan::consume()
{
    const std::optional<TableRow> line = document().currentRow();
    if (!line)
        return;
    const Table &rows = document().rows();
    // The line at index 0 has no predecessor, and 소모량계산 then keeps the previous stock typed into
    // the line itself.
    const std::optional<Record> before =
        line->index() > 0 ? std::optional(rows[line->index() - 1].record()) : std::nullopt;
    const ConsumedRow consumed = 소모량계산(ws, line->record(), before);
    writing<"sengsan", "소모량계산">([&] { document().store(consumed.values); })();
    // The message comes after the storing, so a line whose mix code is missing still gets its
    // computed values.
    if (!consumed.missingCode.isEmpty())
        ws.messages.show({consumed.missingCode});
    // Must precede rebuildStatus, which takes its day from ssdate().
    setSsdate((*document().currentRow())["tdate"].date());
    rebuildStatus();
}

void sengsan::화면계산표시()
{
    // Every later step needs a current line or a valid working day; without either the screen
    // stays as it is.
    if (!document().currentRow() || !ssdate().isValid())
        return;
    // The shipped volume is the working day's as it stood before the consumption step moves it.
    const Shipped shipped = shippedVolume(localTable(ws, local::song).read(), ssdate());
    인원_생산량(ws, ssdate(), shipped);
    if (consumptionTicked())
        consume();
    const Decimal t_chul = dieselOfDay();
    // Called again without a shipped volume, and after consume, so that the boxes show the
    // staffing row of the day the screen has moved to.
    m_staffing.show(인원_생산량(ws, ssdate(), std::nullopt));
    // m_statusRows is fresh only if consumption is ticked; otherwise the rows of the last build
    // are priced, and none before the first build, which makes the material cost 0.
    const DailyCost cost =
        원가계산(m_statusRows, localTable(ws, local::wonga).read(),
                 firstOilOf(localTable(ws, local::oil_inout).read(), ssdate()), shipped.day, t_chul);
    m_statusRows = cost.status;
    // `at` throws for a name without a box, so a figure added to DailyCost::figures needs a box in
    // costs().
    for (const auto &[name, figure] : cost.figures())
        m_costs.at(name)->setValue(figure.number());
    showPrices();
    // Comes last so that the bound boxes pick up what consume stored into the line.
    boxes().show();
}

void sengsan::shipmentQuantities()
{
    if (!confirm(" 해당일자 출하량을 입력 합니까?", "종료 확인"))
        return;
    출하량입력(ws, document().currentNumber(), dateBox()->value());
    // The quantities are written to the books, so the document is read again before the
    // recomputation works on its rows.
    document().read();
    화면계산표시();
}

} // namespace jaje
